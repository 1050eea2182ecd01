#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// One value of the JSON text being written; null until set. It is valid until its parent gets another child.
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
    explicit Writer(void* node) : _node(node) {}

    void* _node;
};

} // namespace Engine
