#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/reader.h"
#include "engine/content/references.h"
#include "engine/content/remap.h"
#include "engine/content/writer.h"
#include "engine/core/enum_names.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"

namespace Engine {

/// How a type is stored. A class with a `Describe` needs nothing more; any other specialises this with
///     static void Read(T&, const Reader&);
///     static void Write(const T&, Writer);              (only if records hold it)
///     static void Copy(T&, const T&, const Remap&);     (only if it holds references)
template <class T>
struct Codec {};

template <class T>
concept HasCodec = requires(T& value, const Reader& reader) {
    Codec<T>::Read(value, reader);
};

template <class T>
void ReadValue(T& value, const Reader& reader);
template <class T>
void WriteValue(const T& value, Writer writer);
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap);

/// The value, read over its default.
template <class T>
T ReadAs(const Reader& reader) {
    T value{};
    ReadValue(value, reader);
    return value;
}

template <>
struct Codec<bool> {
    static void Read(bool& value, const Reader& reader) { value = reader.Bool(); }
    static void Write(bool value, Writer writer) { writer.Set(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Reader& reader) { value = reader.Integer<T>(); }
    static void Write(T value, Writer writer) { writer.Set(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Reader& reader) { value = reader.Float(); }
    static void Write(float value, Writer writer) { writer.Set(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const Reader& reader) { value = reader.Number(); }
    static void Write(double value, Writer writer) { writer.Set(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Reader& reader) { value = reader.Text(); }
    static void Write(const std::string& value, Writer writer) { writer.Set(value); }
};

/// Content spells a name, or a list of names for flags. Records hold the number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;

    static void Read(E& value, const Reader& reader) {
        if (reader.isNumber()) {
            value = static_cast<E>(reader.Integer<Number>());
        } else if (reader.isList()) {
            Number bits = 0;
            for (const Reader& flag : reader.Elements()) bits |= static_cast<Number>(ReadAs<E>(flag));
            value = static_cast<E>(bits);
        } else if (const auto named = ParseEnum<E>(reader.Text())) {
            value = *named;
        } else {
            std::string problem = "expected one of";
            for (const auto& entry : EnumEntries<E>()) problem.append(" ").append(entry.name);
            reader.Fail(problem);
        }
    }
    static void Write(E value, Writer writer) { writer.Set(static_cast<std::int64_t>(value)); }
};

/// Content: [x, y, z], or one number for every axis. Records: {"x": ..., "y": ..., "z": ...}.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(glm::vec<N, T>& value, const Reader& reader);
    static void Write(const glm::vec<N, T>& value, Writer writer);
};

/// Content: Euler degrees [x, y, z]. Records: x, y, z and w.
template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& value, const Reader& reader);
    static void Write(const Quaternion& value, Writer writer);
};

/// Content: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1. Records: r, g, b and a.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Reader& reader);
    static void Write(const Color& value, Writer writer);
};

/// [x, y, width, height]
template <class T>
struct Codec<BasicRect<T>> {
    static void Read(BasicRect<T>& value, const Reader& reader);
    static void Write(const BasicRect<T>& value, Writer writer);
};

/// {"center": ..., "size": ...}
template <>
struct Codec<Bounds> {
    static void Read(Bounds& value, const Reader& reader);
    static void Write(const Bounds& value, Writer writer);
};

/// {"position": ..., "size": ...}
template <>
struct Codec<BoundsInt> {
    static void Read(BoundsInt& value, const Reader& reader);
    static void Write(const BoundsInt& value, Writer writer);
};

/// A list of keys: [time, value] with flat tangents, or [time, value, inTangent, outTangent].
template <>
struct Codec<Curve> {
    static void Read(Curve& value, const Reader& reader);
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Reader& reader) {
        std::vector<T> read;
        read.reserve(reader.Count());
        for (size_t i = 0; i < reader.Count(); ++i) read.push_back(ReadAs<T>(reader.Element(i)));
        values = std::move(read);
    }
    static void Write(const std::vector<T>& values, Writer writer) {
        writer.MakeList();
        for (const T& value : values) WriteValue(value, writer.Append());
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to.clear();
        to.reserve(from.size());
        for (const T& value : from) {
            T copy{};
            CopyValue(copy, value, remap);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Reader& reader) {
        const auto elements = reader.Elements(N);
        for (size_t i = 0; i < N; ++i) ReadValue(values[i], elements[i]);
    }
    static void Write(const std::array<T, N>& values, Writer writer) {
        writer.MakeList();
        for (const T& value : values) WriteValue(value, writer.Append());
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Remap& remap) {
        for (size_t i = 0; i < N; ++i) CopyValue(to[i], from[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Reader& reader) {
        value = reader.isNull() ? std::nullopt : std::optional(ReadAs<T>(reader));
    }
    static void Write(const std::optional<T>& value, Writer writer) {
        if (value) WriteValue(*value, writer);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, remap);
    }
};

/// A nested record that others hold on to. Reading always gives one, even for null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Reader& reader) {
        if (!value) value = std::make_shared<T>();
        if (!reader.isNull()) ReadValue(*value, reader);
    }
    static void Write(const std::shared_ptr<T>& value, Writer writer) {
        if (value) WriteValue(*value, writer);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Remap& remap) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) CopyValue(*to, *from, remap);
    }
};

/// An object or component by name or path, a template by "@path", an asset by path or written in place, or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Reader& reader) {
        value = dynamic_cast<T*>(ResolveReference(reader, Wanted::Of<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) { to = remap(from); }
};

} // namespace Engine
