#pragma once

#include <any>
#include <array>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Reader;
class Remap;
class Writer;

/// What can be done with a value whose type is known only to these functions.
struct ValueType {
    void (*read)(void* value, const Reader& reader);
    void (*write)(const void* value, Writer writer);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

/// Plain notes on a field or a method, for tools to read. The engine does nothing with them.
class Annotations {
public:
    void Add(std::any note) { _notes.push_back(std::move(note)); }

    /// The first note of that class; null when there is none.
    template <class Note>
    const Note* Find() const {
        for (const std::any& each : _notes) {
            if (const auto* note = std::any_cast<Note>(&each)) return note;
        }
        return nullptr;
    }

private:
    std::vector<std::any> _notes;
};

/// The stored fields and the named methods of one class, without its type. Fields<T> fills it.
struct Description {
    /// The bytes of a pointer to a member.
    using Member = std::array<char, 2 * sizeof(void*)>;

    struct Field {
        std::string_view name;
        const ValueType* type;
        Member member;
        void* (*locate)(void* object, const Member& member);
        Annotations annotations;
    };

    struct Method {
        std::string_view name;
        /// What `call` expects in its argument; void when the method takes none.
        const std::type_info* parameter;
        Member member;
        void (*call)(void* object, const Member& member, const std::any& argument);
        /// Null when content cannot spell the parameter.
        std::any (*readArgument)(const Reader& reader);
        Annotations annotations;
    };

    /// A method together with the part of an object that it is called on.
    struct BoundMethod {
        const Method* method = nullptr;
        void* object = nullptr;

        explicit operator bool() const { return method != nullptr; }
        void operator()(const std::any& argument) const { method->call(object, method->member, argument); }
    };

    const Description* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;

    /// `handledKey` names a member that the caller has dealt with.
    void Read(void* object, const Reader& reader, std::string_view handledKey = {}) const;
    /// Fails when the object holds members and none of them is one of the fields.
    void RequireOneField(const Reader& reader) const;
    void Write(const void* object, Writer writer) const;
    void Copy(void* to, const void* from, const Remap& remap) const;
    /// In declared order, the base class's first.
    std::vector<std::string_view> FieldNames() const;
    BoundMethod FindMethod(void* object, std::string_view name) const;
};

} // namespace Engine
