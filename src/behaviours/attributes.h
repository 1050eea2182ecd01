#pragma once

#include <string>

namespace Quillmoor {

/// Markers for `fields.Add(...).annotations`. They tell a tool how to show a field, and do nothing in a running game.

/// An enumeration that is edited as a set of flags.
struct EnumFlagAttribute {};

/// An integer that is edited as a layer.
struct LayerAttribute {};

/// A text that is edited as an area of columns and rows.
struct FittableTextAreaAttribute {
    std::string columnSeparate;
    std::string rowSeparete;
};

/// A list that is edited as a grid of a fixed size.
class StaticGridAttribute {
public:
    StaticGridAttribute(int cols, int rows) : _cols(cols), _rows(rows) {}

    int cols() const { return _cols; }
    int rows() const { return _rows; }

private:
    int _cols;
    int _rows;
};

/// A list that is edited as a grid of any size.
struct DynamicGridAttribute {};

} // namespace Quillmoor
