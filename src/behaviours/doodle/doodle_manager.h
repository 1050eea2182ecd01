#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/content/bound_event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class EdgeCollider2D;
class LineRenderer;
} // namespace Engine

namespace Quillmoor {

/// What every kind of doodle manager shares: the stroke's interface and the plain stroke.
class DoodleManagerBase {
public:
    /// One stroke: a line through its points with a 2D edge collider along it, in the x-y plane.
    class ITouchEvent {
    public:
        virtual ~ITouchEvent() = default;
        virtual Engine::Ref<Engine::LineRenderer> line() const = 0;
        virtual std::span<const Engine::Vector2> points() const = 0;
        virtual void AddPoint(const Engine::Vector3& point) = 0;
        /// Keeps the line and gives its object an edge collider.
        virtual void SetLine(Engine::LineRenderer& line) = 0;
        /// Destroys the line's object. A deleted stroke ignores every later call.
        virtual void Delete() = 0;
    };

    class TouchEvent : public ITouchEvent {
    public:
        Engine::Ref<Engine::LineRenderer> line() const override { return _line; }
        std::span<const Engine::Vector2> points() const override { return _points; }
        Engine::Ref<Engine::EdgeCollider2D> collider() const { return _collider; }
        void AddPoint(const Engine::Vector3& point) override;
        void SetLine(Engine::LineRenderer& line) override;
        void Delete() override;
        bool isDeleted() const { return _isDeleted; }

    protected:
        /// Gives the collider these points, which are in the world's x-y plane.
        void ShapeCollider(std::span<const Engine::Vector2> points) const;

        Engine::Ref<Engine::LineRenderer> _line;
        Engine::Ref<Engine::EdgeCollider2D> _collider;
        std::vector<Engine::Vector2> _points;
        bool _isDeleted = false;
    };
};

/// Every pointer that drags across it draws a stroke of its own, from a line template, through the world points
/// where the pointer events hit it.
template <class T>
class DoodleManager : public Engine::Behaviour,
                      public DoodleManagerBase,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Fields<DoodleManager>& fields);

    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

    Engine::BoundEvent<int>& onBeginPoint() { return _onBeginPoint; }
    Engine::BoundEvent<int, T&>& onEndPoint() { return _onEndPoint; }

    /// False when the pointer has a stroke in progress already, or there is no line template.
    bool BeginPoint(int pointerId);
    void AddPoint(int pointerId, const Engine::Vector3& point);
    void EndPoint(int pointerId);
    /// The line of the pointer's stroke in progress.
    Engine::Ref<Engine::LineRenderer> GetDrawingLine(int pointerId) const;
    /// Deletes the finished strokes; those in progress stay.
    void DeleteAll();

    const std::vector<std::shared_ptr<T>>& touched() const { return _touched; }

protected:
    virtual std::shared_ptr<T> GetTouchEvent() { return std::make_shared<T>(); }

private:
    Engine::Ref<Engine::LineRenderer> _linePrefab;
    Engine::Ref<Engine::Transform> _lineParent;
    Engine::BoundEvent<int> _onBeginPoint;
    Engine::BoundEvent<int, T&> _onEndPoint;
    std::vector<std::shared_ptr<T>> _touched;
    std::map<int, std::shared_ptr<T>> _touching;
};

} // namespace Quillmoor
