#pragma once

namespace Engine {

enum class Blending { Opaque, Transparent, Additive };

} // namespace Engine
