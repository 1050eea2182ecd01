/*
 * Reads the calls that content binds to an event and makes them when it is raised. ReadBinding
 * settles the target, method and stored argument in advance and reports mistakes at that point;
 * Call then finds the method again by its name.
 */
#include "engine/content/bound_event.h"

#include <fmt/core.h>

#include "engine/content/type_info.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Bindings::Read(const Reader& reader, const std::type_info& passed) {
    _bindings.clear();
    // A single binding may stand without a list around it.
    for (const Reader& entry : reader.isList() ? reader.Elements() : std::vector{reader}) {
        _bindings.push_back(ReadBinding(entry, passed));
    }
}

Bindings::Binding Bindings::ReadBinding(const Reader& reader, const std::type_info& passed) {
    reader.AllowOnly({"target", "method", "argument"});
    const auto object = ReadAs<Ref<SceneObject>>(reader.Require("target"));
    if (!object) reader.Fail("the target cannot be null");
    const Reader name = reader.Require("method");
    const auto argument = reader.Find("argument");

    // The first component that lists the method is taken. The object's own SetActive is tried only
    // after them.
    for (const auto& component : object->components()) {
        const auto* method = component->FindMethod(name.Text()).method;
        if (!method) continue;
        if (argument && !method->readArgument) argument->Fail("the method takes no such argument");
        if (argument) return {*component, name.Text(), method->readArgument(*argument)};
        // Without an argument, the parameter must be exactly the event's type: a method that takes
        // an int cannot follow an event that passes a bool. The empty value returned below tells
        // Call to use the passed one.
        if (*method->parameter != typeid(void) && *method->parameter != passed) reader.Fail("\"argument\" is missing");
        return {*component, name.Text(), {}};
    }
    if (name.Text() != "SetActive") name.Fail(fmt::format("nothing on \"{}\" has this method", object->name()));
    // Only an event that passes a bool can supply the state itself.
    if (!argument && passed == typeid(bool)) return {object, name.Text(), {}};
    return {object, name.Text(), reader.Require("argument").Bool()};
}

void Bindings::Copy(const Bindings& from, const Remap& remap) {
    _bindings = from._bindings;
    // Only targets are remapped; stored arguments are copied as they are.
    for (Binding& binding : _bindings) binding.target = remap(binding.target);
}

void Bindings::Call(const std::any& passed) const {
    for (const auto& [target, method, stored] : _bindings) {
        // A stored argument wins over the one the event passes.
        const std::any& argument = stored.has_value() ? stored : passed;
        if (const auto component = target.As<Component>()) {
            component->FindMethod(method)(argument);
        } else if (const auto object = target.As<SceneObject>()) {
            object->SetActive(std::any_cast<bool>(argument));
        }
    }
}

} // namespace Engine
