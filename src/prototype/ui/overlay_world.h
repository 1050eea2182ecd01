#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

namespace Quillmoor::Prototype {

class OverlayScreen;

/// A small 3D stage drawn over the interface together with an overlay screen: the stage pops in after the overlay and
/// out with it. Its camera draws over the main one; other canvases use the camera mode when this must lie above them.
class OverlayWorld final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<OverlayWorld>& fields);

    Engine::Ref<Engine::Transform> stage() const { return _stage; }

    /// The stage's pop ends 0.95 s in.
    Tween::Sequence PlayShow(std::string_view headerText);
    /// Returns the overlay's hide; `onComplete` comes when the stage has shrunk away, unless it is shown again first.
    Tween::Sequence PlayHide(std::function<void()> onComplete = nullptr);
    void Hide();

private:
    Engine::Ref<Engine::Transform> _cameraRoot;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Transform> _stage;
    Engine::Ref<OverlayScreen> _overlayScreen;

    /// The stage's shrinking, which ends in hiding the whole.
    Tween::Handle _hiding;
};

} // namespace Quillmoor::Prototype
