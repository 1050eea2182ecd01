#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed JSON value, with members in the order they were written. Reader gives it meaning.
struct Json {
    enum class Kind { Null, Bool, Integer, Real, Text, List, Object };

    Kind kind = Kind::Null;
    /// Its name in the object that holds it.
    std::string key;
    std::string text;
    /// A whole number, or a bool as 0 or 1.
    std::int64_t integer = 0;
    double real = 0;
    std::vector<Json> children;
    /// A list of whole numbers alone keeps them here, and has no children: a long one costs 8 bytes a number.
    std::vector<std::int64_t> integers;

    /// Comments are allowed. Throws std::runtime_error, with the line and column, for text that is not JSON.
    static Json Parse(std::string_view text);
};

} // namespace Engine
