/*
 * Builds scene objects from parsed JSON in two passes. Build makes the whole tree, copying
 * templates and applying overrides, and queues each component with its reader; ReadFields then
 * works through the queue. In between, the file's ContentScope collects the roots and names the
 * current owner, which is what references search from. LoadTemplate and LoadSceneObjects must run
 * the passes in that order, and a failure in either makes the loader destroy the roots. Match
 * picks the object or component that a request wants.
 */
#include "engine/content/object_loader.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/core/guard.h"
#include "engine/core/shared.h"
#include "engine/scene/copy.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Makes all of a file's objects and components first and reads their fields afterwards, so that a reference may
/// point anywhere in the file.
class ObjectLoader {
public:
    explicit ObjectLoader(ContentFile& file) : _scope(file.scope) {}
    ObjectLoader(const ObjectLoader&) = delete;
    // Only the end of ReadFields sets _isFinished, so an exception from either pass takes the
    // half-built roots out of the world again.
    ~ObjectLoader() {
        if (_isFinished) return;
        for (SceneObject* root : _scope.roots) Shared<World>().DestroyNow(*root);
    }

    SceneObject& Build(const Reader& reader, SceneObject* parent) {
        reader.AllowOnly({"name", "template", "active", "layer", "position", "rotation", "scale", "components",
                          "children", "overrides"});
        const auto path = reader.Find("template");
        // The template is copied, so the changes that Apply makes do not reach the loaded original
        // or its other copies.
        SceneObject& object = path ? CopyTree(Template(*path)) : Shared<World>().MakeObject({});
        if (parent) {
            object.transform().SetParent(parent->transform(), Keep::Local);
        } else {
            // Listed before Apply runs, so that the destructor finds the object if Apply throws.
            _scope.roots.push_back(&object);
        }
        Apply(reader, object);
        return object;
    }

    void ReadFields() {
        for (const auto& [component, reader] : _pending) {
            // References in these fields are searched for from the component's own object, so the
            // owner has to change with each component.
            _scope.owner = &component->gameObject();
            // Every component takes this key, so it is handled here and passed to Read by name.
            if (const auto enabled = reader.Find("enabled")) component->SetEnabled(enabled->Bool());
            try {
                component->type().description().Read(dynamic_cast<void*>(component), reader, "enabled");
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& error) {
                reader.Fail(error.what());
            }
        }
        // Last of all: from here on the objects outlive the loader.
        _isFinished = true;
    }

private:
    // The reader points into the file's JSON and scope, so the ContentFile must stay alive until
    // ReadFields is done.
    struct Pending {
        Component* component;
        Reader reader;
    };

    static SceneObject& Template(const Reader& path) {
        // Has to come before Load, since a template still being read is not ready to be copied. If
        // A holds B and B holds A, loading A loads B, which finds A still loading and fails here.
        if (Shared<Library>().IsLoading(path.Text())) path.Fail(fmt::format("\"{}\" contains itself", path.Text()));
        const auto found = Content::Load<SceneObject>(path.Text());
        if (!found) path.Fail(fmt::format("there is no template \"{}\"", path.Text()));
        return *found;
    }

    // A key that is absent leaves the object as it is, so a copy keeps its template's value. Calls
    // itself for overrides, which may hold overrides of components and children at the named
    // child.
    void Apply(const Reader& reader, SceneObject& object) {
        Transform& transform = object.transform();
        if (const auto name = reader.Find("name")) object.SetName(name->Text());
        if (const auto active = reader.Find("active")) object.SetActive(active->Bool());
        if (const auto layer = reader.Find("layer")) object.SetLayer(ReadLayer(*layer));
        if (const auto position = reader.Find("position")) transform.SetLocalPosition(ReadAs<Vector3>(*position));
        if (const auto rotation = reader.Find("rotation")) transform.SetLocalRotation(ReadAs<Quaternion>(*rotation));
        if (const auto scale = reader.Find("scale")) transform.SetLocalScale(ReadAs<Vector3>(*scale));
        if (const auto components = reader.Find("components")) {
            // Made or found now, but read later: the fields may refer to objects that do not exist
            // yet.
            for (const Reader& entry : components->Members()) _pending.push_back({&ComponentFor(entry, object), entry});
        }
        // Handled before "children", so that a key can only mean a child from the template and not
        // one that this object adds.
        if (const auto overrides = reader.Find("overrides")) {
            for (const Reader& entry : overrides->Members()) {
                entry.AllowOnly({"active", "layer", "position", "rotation", "scale", "components", "children"});
                const auto child = transform.FindChild(entry.key());
                if (!child) entry.Fail("the template has no such child");
                Apply(entry, child->gameObject());
            }
        }
        if (const auto children = reader.Find("children")) {
            for (const Reader& child : children->Elements()) Build(child, &object);
        }
    }

    /// "Type" is the object's first component of that class and "Type#2" its second; one that it lacks is added.
    static Component& ComponentFor(const Reader& entry, SceneObject& object) {
        const std::string_view key = entry.key();
        const size_t mark = key.find('#');
        const TypeInfo* type = Shared<Registry>().Find(key.substr(0, mark));
        if (!type) entry.Fail("unknown component");

        // Say the object has two Lights. "Light" and "Light#2" return them, "Light#3" adds one
        // because count + 1 is 3, and "Light#4" fails. The number is compared as text, so
        // "Light#02" and "Light#0" fail as well.
        const std::string_view ordinal = mark == key.npos ? "1" : key.substr(mark + 1);
        int count = 0;
        for (const auto& component : object.components()) {
            // The count rises only for exactly this class, because && stops at the first test for
            // any other.
            if (&component->type() == type && std::to_string(++count) == ordinal) return *component;
        }
        if (std::to_string(count + 1) != ordinal) entry.Fail(fmt::format("the next of its class is #{}", count + 1));

        std::unique_ptr<Object> made = type->make();
        if (!dynamic_cast<Component*>(made.get())) entry.Fail("this is an asset, not a component");
        return object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())), *type);
    }

    ContentScope& _scope;
    std::vector<Pending> _pending;
    bool _isFinished = false;
};

} // namespace

void LoadTemplate(ContentFile& file, std::string_view name, Ref<Object>& root) {
    ObjectLoader loader(file);
    SceneObject& object = loader.Build(file.reader(), nullptr);
    // A root without a written name takes the last step of its path, even if it is a copy that
    // brought its template's name along.
    if (!file.reader().Find("name")) object.SetName(std::string(name));
    // Set between the passes: a template that this one's fields refer to can refer back and gets
    // this object, its tree complete but its fields perhaps unread.
    root = object;
    loader.ReadFields();
}

std::vector<SceneObject*> LoadSceneObjects(ContentFile& file) {
    ObjectLoader loader(file);
    file.reader().AllowOnly({"objects"});
    // All the objects are built before any field is read, so the first may refer to the last.
    for (const Reader& object : file.reader().Require("objects").Elements()) loader.Build(object, nullptr);
    loader.ReadFields();
    return file.scope.roots;
}

Object* Match(Object& object, const Wanted& wanted) {
    // The object itself comes before its components, and its children are not searched.
    if (wanted.matches(object)) return &object;
    if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        for (const auto& component : sceneObject->components()) {
            if (wanted.matches(*component)) return component.get();
        }
    }
    return nullptr;
}

} // namespace Engine
