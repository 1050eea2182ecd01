#pragma once

#include <string_view>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "support/finger.h"
#include "support/picture_test.h"

namespace Quillmoor::Prototype {

/// A headless engine that knows the toolkit's, the behaviours' and the shell's components, and can draw.
class PrototypeTest : public Testing::PictureTest {
protected:
    void Configure(Engine::Runtime& runtime) override;

    /// The first object of that name, active or not, in or below `root` or else anywhere. Fails the test when there
    /// is none.
    static Engine::SceneObject& Named(std::string_view name, const Engine::Component* root = nullptr);
    template <class T>
    static T& Named(std::string_view name, const Engine::Component* root = nullptr) {
        return *Named(name, root).Find<T>();
    }
    static bool IsShown(const Engine::Component& component) { return component.gameObject().isActiveInHierarchy(); }
    static bool IsShown(const Engine::SceneObject& object) { return object.isActiveInHierarchy(); }
    /// Whether the label's text, as it is set now, lies within its rectangle.
    static bool FitsItsBox(Engine::Label& label);

    /// An overlay canvas of the reference size, for the shell's interface templates.
    Engine::Ref<Engine::Transform> MakeCanvas(std::string_view background = "#6C5A8E");

    Testing::Finger finger;
};

/// Lays the shell's interface templates out on an overlay canvas of their own.
class CanvasTest : public PrototypeTest {
protected:
    void SetUp() override {
        PrototypeTest::SetUp();
        canvas = MakeCanvas();
    }

    /// The `T` on a new copy of the template at `path`.
    template <class T>
    Engine::Ref<T> Make(std::string_view path) {
        return Engine::Instantiate(Engine::Content::Load<Engine::SceneObject>(path), canvas)->template Find<T>();
    }

    Engine::Ref<Engine::Transform> canvas;
};

} // namespace Quillmoor::Prototype
