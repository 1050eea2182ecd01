#pragma once

namespace VavuroVero {

/// People, and cars.
enum class CustomerType { Type0, Type1 };

} // namespace VavuroVero
