/*
 * Turns a class's Describe into a type-erased Description and picks how any stored value is read,
 * written or copied. DescriptionOf runs Describe once through a Fields object, which packs each
 * member pointer into bytes beside captureless lambdas that know the real types. ReadValue,
 * WriteValue and CopyValue prefer a Codec and fall back to the Description, whose fields lead back
 * to these three functions, so nested values recurse.
 */
#pragma once

#include <cstring>

#include "engine/content/codec.h"
#include "engine/content/description.h"
#include "engine/content/fields_fwd.h"

namespace Engine {

// Declared ahead because Fields::Inherit calls it, while its definition needs the whole of Fields.
template <class T>
const Description& DescriptionOf();

namespace Detail {

// One table per type; Description::Field keeps a pointer to it, which stays valid because it is a
// constant with static storage.
template <class T>
inline constexpr ValueType valueType{
    [](void* value, const Reader& reader) { ReadValue(*static_cast<T*>(value), reader); },
    [](const void* value, Writer writer) { WriteValue(*static_cast<const T*>(value), writer); },
    [](void* to, const void* from, const Remap& remap) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }};

template <class Pointer>
Description::Member Pack(Pointer pointer) {
    // Pointers to members vary in size between kinds and compilers, so one that does not fit stops
    // the build.
    static_assert(sizeof pointer <= sizeof(Description::Member));
    Description::Member bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
    return bytes;
}

// Pointer must be exactly the type that was packed, as the bytes carry no record of it.
template <class Pointer>
Pointer Unpack(const Description::Member& bytes) {
    Pointer pointer;
    std::memcpy(&pointer, bytes.data(), sizeof pointer);
    return pointer;
}

/// The class whose `Describe` a class has declared or inherited.
template <class T>
T* Describer(void (*)(Fields<T>&));

} // namespace Detail

/// What a class's `static void Describe(Fields<T>&)` fills in. That one list serves content files, copies of templates
/// and save records.
template <class T>
class Fields {
public:
    explicit Fields(Description& description) : _description(description) {}

    /// The base class's fields and methods come first. A class with no `Describe` of its own has them anyway.
    template <class Base>
    void Inherit() {
        // Keeping the address is fine, since DescriptionOf returns a static that is never rebuilt.
        _description.base = &DescriptionOf<Base>();
        // The cast goes through T because a base may start at another address than the whole
        // object; a void pointer cannot be adjusted.
        _description.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }

    template <class Value, class Owner>
    Description::Field& Add(std::string_view name, Value Owner::*member) {
        // Without captures the lambda converts to the plain function pointer in Field, so the
        // member has to arrive as bytes.
        const auto locate = [](void* object, const Description::Member& bytes) -> void* {
            return &(static_cast<T*>(object)->*Detail::Unpack<Value Owner::*>(bytes));
        };
        // The reference is for adding annotations straight away; the next Add may reallocate the
        // vector and invalidate it.
        return _description.fields.emplace_back(
            Description::Field{name, &Detail::valueType<Value>, Detail::Pack(member), locate});
    }

    /// Lets bound events and `Send` call the method by name.
    template <class Result, class Owner>
    Description::Method& Method(std::string_view name, Result (Owner::*method)()) {
        const auto call = [](void* object, const Description::Member& bytes, const std::any&) {
            (static_cast<T*>(object)->*Detail::Unpack<Result (Owner::*)()>(bytes))();
        };
        return _description.methods.emplace_back(
            Description::Method{name, &typeid(void), Detail::Pack(method), call, nullptr});
    }

    /// The parameter is a value; an object is passed as a Ref.
    template <class Result, class Owner, class Parameter>
    Description::Method& Method(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Value = std::decay_t<Parameter>;
        // The argument must hold exactly the decayed parameter type: an int given to a float
        // parameter makes any_cast throw std::bad_any_cast.
        const auto call = [](void* object, const Description::Member& bytes, const std::any& argument) {
            const auto unpacked = Detail::Unpack<Result (Owner::*)(Parameter)>(bytes);
            (static_cast<T*>(object)->*unpacked)(std::any_cast<Value>(argument));
        };
        std::any (*readArgument)(const Reader&) = nullptr;
        // HasCodec does not count a Describe, so a parameter type that has just that leaves
        // readArgument null.
        if constexpr (HasCodec<Value>) readArgument = [](const Reader& from) { return std::any(ReadAs<Value>(from)); };
        return _description.methods.emplace_back(
            Description::Method{name, &typeid(Value), Detail::Pack(method), call, readArgument});
    }

private:
    Description& _description;
};

template <class T>
const Description& DescriptionOf() {
    // Built on first use and constant from then on, so pointers into its fields and methods stay
    // valid.
    static const Description description = [] {
        Description filled;
        // An inherited Describe has the type of the class that declared it. If B declares it and D
        // derives from B, Describer for D is B, and D's description holds just the link to B.
        if constexpr (requires { &T::Describe; }) {
            using Describer = std::remove_pointer_t<decltype(Detail::Describer(&T::Describe))>;
            Fields<T> fields(filled);
            if constexpr (std::is_same_v<Describer, T>) {
                T::Describe(fields);
            } else {
                fields.template Inherit<Describer>();
            }
        }
        return filled;
    }();
    return description;
}

template <class T>
concept Described = requires {
    &T::Describe;
};

/// Reads a described class field by field, for a Codec that also accepts a shorter form.
template <Described T>
void ReadFields(T& value, const Reader& reader) {
    DescriptionOf<T>().Read(&value, reader);
}

template <class T>
void ReadValue(T& value, const Reader& reader) {
    if constexpr (HasCodec<T>) {
        Codec<T>::Read(value, reader);
    } else {
        static_assert(Described<T>, "a stored type needs a public Describe or a Codec");
        ReadFields(value, reader);
    }
}

template <class T>
void WriteValue(const T& value, Writer writer) {
    // A type with neither way to write leaves its value unset, and the Writer prints that as null.
    if constexpr (requires { Codec<T>::Write(value, writer); }) {
        Codec<T>::Write(value, writer);
    } else if constexpr (Described<T>) {
        DescriptionOf<T>().Write(&value, writer);
    }
}

// A type with neither a Codec Copy nor a Describe is assigned whole, so one that holds references
// needs a Copy to have them remapped.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
        Codec<T>::Copy(to, from, remap);
    } else if constexpr (Described<T>) {
        DescriptionOf<T>().Copy(&to, &from, remap);
    } else {
        to = from;
    }
}

} // namespace Engine
