#pragma once

namespace Engine {

/// Force and Acceleration act for one physics step, the other two at once. Force and Impulse heed the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

} // namespace Engine
