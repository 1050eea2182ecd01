/*
 * Keeps rectangles by cell and positions them at two moments. Add places one from its cell and the
 * common offset alone, while ToCenter works out all positions again from the cells held at that
 * time, so a later addition needs another call.
 */
#include "behaviours/widgets/rect_transform_grid.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "utils/cells.h"

namespace Quillmoor {
using namespace Engine;

void RectTransformGrid::Describe(Fields<RectTransformGrid>& fields) {
    fields.Add("_cellSize", &RectTransformGrid::_cellSize);
    fields.Add("_offsetForAll", &RectTransformGrid::_offsetForAll);
    fields.Add("_offsetPerX", &RectTransformGrid::_offsetPerX);
    fields.Add("_offsetPerY", &RectTransformGrid::_offsetPerY);
    fields.Method("Clear", &RectTransformGrid::Clear);
    fields.Method("ToCenter", &RectTransformGrid::ToCenter);
}

bool RectTransformGrid::Add(const Vector2Int& position, RectTransform& rectTransform) {
    if (_cells.ContainsKey(position)) {
        Log::Error("Already exists");
        return false;
    }
    _cells.Add(position, rectTransform);
    UpdatePosition(position, rectTransform);
    return true;
}

void RectTransformGrid::Remove(const RectTransform& rectTransform) {
    for (const auto& [position, held] : _cells) {
        if (held.get() != &rectTransform) continue;
        // The walk has to end here, since the collection it runs over has just changed.
        _cells.Remove(position);
        return;
    }
}

void RectTransformGrid::ToCenter() {
    const auto [min, max] = Utils::GetExtremes<Vector2Int>(_cells.Keys());
    // Cells (0, 0) and (3, 1) with a size of 100 give (150, 50). The offsets are not part of it,
    // so they still shift the centred result.
    const Vector2 center = (Vector2(min) + Vector2(max)) / 2.0f * _cellSize;
    for (const auto& [position, rectTransform] : _cells) {
        if (!rectTransform) continue;
        const Vector2 cell = position;
        // Each offset is a whole vector, so columns can also step up or down: with (0, 10) per
        // column, column 3 lies 30 higher.
        rectTransform->SetAnchoredPosition(_cellSize * cell + _offsetForAll + _offsetPerX * cell.x +
                                           _offsetPerY * cell.y - center);
    }
}

void RectTransformGrid::UpdatePosition(const Vector2Int& position, RectTransform& rectTransform) const {
    rectTransform.SetAnchoredPosition(_offsetForAll + _cellSize * Vector2(position));
}

} // namespace Quillmoor
