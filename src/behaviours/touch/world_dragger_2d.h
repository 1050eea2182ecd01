#pragma once

#include "engine/content/bound_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Quillmoor {

/// Lets a pointer drag its object over a plane across one locked axis, optionally no further than a set distance
/// from where the drag began.
class WorldDragger2D : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IPointerUpHandler {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Engine::Fields<WorldDragger2D>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent&) override {}
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    Engine::BoundEvent<WorldDragger2D&>& onPointerDown() { return _onPointerDown; }
    Engine::BoundEvent<WorldDragger2D&>& onRelease() { return _onRelease; }

    /// While locked, presses and drags are ignored.
    bool isLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    void SetLock(bool isLocked) { _isLocked = isLocked; }
    /// From a press until the release.
    bool isDragging() const { return _isDragging; }
    void SetIsDragging(bool isDragging) { _isDragging = isDragging; }

    virtual void Move(const Engine::PointerEvent& pointer);
    virtual void OnRelease();
    /// Takes the object back to where the drag began.
    Tween::Handle Back(float duration);

private:
    Engine::BoundEvent<WorldDragger2D&> _onPointerDown;
    Engine::BoundEvent<WorldDragger2D&> _onRelease;
    Axis _lockedAxis = Axis::Y;
    /// No limit unless above 0.
    float _maxDragDistance = 0;
    /// Where the pointer grabbed the object, from the object.
    Engine::Vector3 _dragOffset;
    bool _isLocked = false;
    bool _isDragging = false;
    Engine::Vector3 _pointerDownPosition;
};

} // namespace Quillmoor
