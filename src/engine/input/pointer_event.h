#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Camera;
class Raycaster;
class SceneObject;

/// Something found under a pointer. The highest stratum wins, then the highest sorting order, then the nearest, then
/// the first reported.
struct PointerHit {
    enum class Stratum { World, CameraCanvas, OverlayCanvas };

    /// Empty when nothing was hit.
    Ref<SceneObject> object;
    Ref<Raycaster> raycaster;
    float distance = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    Stratum stratum = Stratum::World;
    int sortingOrder = 0;
};

/// The base of what the interface tells its handlers.
struct InterfaceEvent {
    virtual ~InterfaceEvent() = default;
};

/// The state of one finger, or of the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent : InterfaceEvent {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// The movement since its previous event.
    Vector2 delta;
    /// What is under it now, and what was when it went down.
    PointerHit hit;
    PointerHit pressHit;
    /// The camera of the raycaster that found `pressHit`; empty for an overlay canvas.
    Ref<Camera> pressCamera;
    /// From the press until it is released or a drag takes it over.
    bool mayClick = false;
    bool isDragging = false;
};

} // namespace Engine
