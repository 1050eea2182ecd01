#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// One value of the JSON text being written; null until set. The text is printed as it is written, so a value is set
/// once, a key is given once in its object, and a value is valid until its parent gets another child: using it after
/// that throws std::logic_error.
class Writer {
public:
    /// The compact text of what `write` makes.
    static std::string Print(const std::function<void(Writer)>& write);

    void Set(bool value);
    void Set(int value) { Set(std::int64_t{value}); }
    void Set(std::int64_t value);
    void Set(float value);
    void Set(double value);
    void Set(std::string_view value);
    void Set(const char* value) { Set(std::string_view(value)); }

    void MakeList();
    void MakeObject();
    Writer Append();
    Writer Member(std::string_view key);

private:
    struct Text;
    struct Level;

    Writer(Text& text, std::size_t depth, std::uint64_t serial) : _text(&text), _depth(depth), _serial(serial) {}
    /// Closes whatever is open inside this value.
    Level& Reach() const;
    /// Where a scalar goes.
    std::string& Scalar() const;
    /// Makes an unset value a list or an object.
    Level& Open(bool isList) const;
    Writer Child(bool isList, std::string_view key) const;

    Text* _text;
    std::size_t _depth;
    std::uint64_t _serial;
};

} // namespace Engine
