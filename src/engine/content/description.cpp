/*
 * Reads, writes, copies and looks up methods on objects known only as void pointers, driven by the
 * tables in a Description. Each operation covers the class's own entries and recurses into the
 * base, converting the object pointer with toBase on the way. The actual work on a value is done
 * by the functions in the field's ValueType.
 */
#include "engine/content/description.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/reader.h"
#include "engine/content/writer.h"

namespace Engine {
namespace {

bool ReadField(const Description& description, void* object, const Reader& member) {
    // A class's own field is found before a base field of the same name.
    const auto field = std::ranges::find(description.fields, member.key(), &Description::Field::name);
    if (field == description.fields.end()) {
        return description.base && ReadField(*description.base, description.toBase(object), member);
    }
    field->type->read(field->locate(object, field->member), member);
    return true;
}

} // namespace

void Description::Read(void* object, const Reader& reader, std::string_view handledKey) const {
    for (const Reader& member : reader.Members()) {
        if (!handledKey.empty() && member.key() == handledKey) continue;
        if (!ReadField(*this, object, member)) member.PassOver();
    }
}

// Base fields count too, and a record without any fields accepts every key.
void Description::RequireOneField(const Reader& reader) const {
    const std::vector<std::string_view> names = FieldNames();
    const std::vector<Reader> members = reader.Members();
    if (names.empty() || members.empty()) return;
    for (const Reader& member : members) {
        if (std::ranges::find(names, member.key()) != names.end()) return;
    }
    reader.Fail("none of its keys is one of the record's");
}

void Description::Write(const void* object, Writer writer) const {
    // The cast is for locate and toBase, which take a mutable pointer; the value itself reaches
    // `write` as const.
    void* source = const_cast<void*>(object);
    if (base) {
        base->Write(toBase(source), writer);
    } else {
        // Called at the root class alone, because MakeObject throws once the value has members. It
        // also makes a record without fields print as {}.
        writer.MakeObject();
    }
    for (const Field& field : fields) field.type->write(field.locate(source, field.member), writer.Member(field.name));
}

void Description::Copy(void* to, const void* from, const Remap& remap) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(to), toBase(source), remap);
    for (const Field& field : fields) {
        field.type->copy(field.locate(to, field.member), field.locate(source, field.member), remap);
    }
}

std::vector<std::string_view> Description::FieldNames() const {
    std::vector<std::string_view> names = base ? base->FieldNames() : std::vector<std::string_view>();
    for (const Field& field : fields) names.push_back(field.name);
    return names;
}

// The returned object pointer is already converted to the class that lists the method, which is
// the type its `call` casts to.
Description::BoundMethod Description::FindMethod(void* object, std::string_view name) const {
    const auto method = std::ranges::find(methods, name, &Method::name);
    if (method != methods.end()) return {&*method, object};
    return base ? base->FindMethod(toBase(object), name) : BoundMethod();
}

} // namespace Engine
