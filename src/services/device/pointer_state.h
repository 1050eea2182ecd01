#pragma once

#include <deque>
#include <vector>

#include "engine/math/vector.h"

namespace Velmora {

class FullScreenInputHandler;

/// One finger, in pixels and in shares of the screen's shorter side.
class IPointer {
public:
    virtual ~IPointer() = default;
    virtual Engine::Vector2 ScreenPosition() const = 0;
    virtual Engine::Vector2 NormalizedScreenPosition() const = 0;
    virtual Engine::Vector2 PrevScreenPosition() const = 0;
    virtual Engine::Vector2 PrevNormalizedScreenPosition() const = 0;
    virtual bool Down() const = 0;

    Engine::Vector2 ScreenPositionDelta() const { return ScreenPosition() - PrevScreenPosition(); }
    Engine::Vector2 NormalizedScreenPositionDelta() const {
        return NormalizedScreenPosition() - PrevNormalizedScreenPosition();
    }
};

/// Which fingers are down and how far each has moved. A pointer's entry is made when its id is first mentioned.
class PointerState {
public:
    class Pointer final : public IPointer {
    public:
        Engine::Vector2 ScreenPosition() const override { return _present.screen; }
        Engine::Vector2 NormalizedScreenPosition() const override { return _present.normalized; }
        Engine::Vector2 PrevScreenPosition() const override { return _previous.screen; }
        Engine::Vector2 PrevNormalizedScreenPosition() const override { return _previous.normalized; }
        bool Down() const override { return _isDown; }

        void OnDown(const Engine::Vector2& screenPosition, const Engine::Vector2& normalizedScreenPosition);
        void OnUp() { _isDown = false; }
        void UpdatePosition(const Engine::Vector2& screenPosition, const Engine::Vector2& normalizedScreenPosition);

    private:
        struct Place {
            Engine::Vector2 screen;
            Engine::Vector2 normalized;
        };

        Place _present;
        Place _previous;
        bool _isDown = false;
    };

    void OnDown(int pointerId, const Engine::Vector2& screenPosition, const Engine::Vector2& normalizedScreenPosition);
    void OnUp(int pointerId) { GetPointer(pointerId).OnUp(); }
    /// Call it once a frame, and the deltas are each frame's movements.
    void UpdatePositions(const FullScreenInputHandler& handler);
    bool AnyDown() const;
    /// The reference lasts as long as this object.
    Pointer& GetPointer(int pointerId);
    /// In the order of first mention.
    const std::deque<Pointer>& GetPointers() const { return _pointers; }

private:
    /// In step with each other.
    std::vector<int> _ids;
    std::deque<Pointer> _pointers;
};

} // namespace Velmora
