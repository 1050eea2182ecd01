/*
 * Finds where a point of the target lies as seen from the rectangle, and sizes the rectangle
 * toward it along the chosen axes. The work is in a static function that takes both rectangles,
 * and OnPhase passes it the ones from the fields.
 */
#include "behaviours/widgets/rect_transform_stretcher.h"

#include "behaviours/attributes.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

void StretchAxis(RectTransform& rectTransform, int axis, float end) {
    Vector2 pivot = rectTransform.pivot();
    // The pivot goes to the edge away from the end, so that the size grows toward it: an end of
    // -80 gives a pivot of 1.
    pivot[axis] = end < 0 ? 1 : 0;
    rectTransform.SetPivot(pivot);
    const float reach = end - rectTransform.anchoredPosition()[axis];
    rectTransform.SetSize(axis, end < 0 ? -reach : reach);
}

} // namespace

void RectTransformStretcher::Describe(Fields<RectTransformStretcher>& fields) {
    fields.Add("_rectTransform", &RectTransformStretcher::_rectTransform);
    fields.Add("_targetRectTransform", &RectTransformStretcher::_targetRectTransform);
    fields.Add("_stretchHorizontal", &RectTransformStretcher::_stretchHorizontal);
    fields.Add("_stretchVertical", &RectTransformStretcher::_stretchVertical);
    fields.Add("_updateMode", &RectTransformStretcher::_updateMode).annotations.Add(EnumFlagAttribute());
}

void RectTransformStretcher::StretchToTarget(RectTransform& rectTransform, const RectTransform& targetRectTransform,
                                             bool stretchHorizontal, bool stretchVertical) {
    // The way leads through world space because the two rectangles may have different parents.
    const Vector3 inWorld = targetRectTransform.transform().TransformPoint({targetRectTransform.pivot(), 0});
    const Vector3 end = rectTransform.transform().InverseTransformPoint(inWorld);
    // Both coordinates were read above, before the first axis changes the pivot.
    if (stretchHorizontal) StretchAxis(rectTransform, 0, end.x);
    if (stretchVertical) StretchAxis(rectTransform, 1, end.y);
}

void RectTransformStretcher::OnPhase() {
    if (!_rectTransform || !_targetRectTransform) return;
    StretchToTarget(*_rectTransform, *_targetRectTransform, _stretchHorizontal, _stretchVertical);
}

} // namespace Quillmoor
