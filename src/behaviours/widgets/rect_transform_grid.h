#pragma once

#include "engine/scene/behaviour.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace Engine {
class RectTransform;
}

namespace Quillmoor {

/// Places interface rectangles on a grid of cells. Removing one never moves or destroys it.
class RectTransformGrid final : public Engine::Behaviour {
public:
    using Cells = SerializableDictionary<Engine::Vector2Int, Engine::Ref<Engine::RectTransform>>;

    static void Describe(Engine::Fields<RectTransformGrid>& fields);

    const Cells& cells() const { return _cells; }

    /// Logs an error and returns false when the cell is taken.
    bool Add(const Engine::Vector2Int& position, Engine::RectTransform& rectTransform);
    void Remove(const Engine::Vector2Int& position) { _cells.Remove(position); }
    void Remove(const Engine::RectTransform& rectTransform);
    void Clear() { _cells.Clear(); }

    /// Centres the occupied cells. Only this applies the offsets per column and row.
    void ToCenter();

private:
    void UpdatePosition(const Engine::Vector2Int& position, Engine::RectTransform& rectTransform) const;

    Engine::Vector2 _cellSize{100, 100};
    Engine::Vector2 _offsetForAll;
    Engine::Vector2 _offsetPerX;
    Engine::Vector2 _offsetPerY;
    Cells _cells;
};

} // namespace Quillmoor
