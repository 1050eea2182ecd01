/*
 * Copies up to five layout values from a target rectangle to the one on its own object. OnStart
 * looks up the own rectangle, and from then on Execute does the copying, in the chosen phases or
 * when it is called directly. The values go over as they are, with no conversion between the
 * parents of the two.
 */
#include "behaviours/widgets/rect_transform_synchronizer.h"

#include "behaviours/attributes.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoor {
using namespace Engine;

void RectTransformSynchronizer::Describe(Fields<RectTransformSynchronizer>& fields) {
    fields.Add("_target", &RectTransformSynchronizer::_target);
    fields.Add("_updateType", &RectTransformSynchronizer::_updateType).annotations.Add(EnumFlagAttribute());
    fields.Add("_syncAnchoredPosition", &RectTransformSynchronizer::_syncAnchoredPosition);
    fields.Add("_syncSizeDelta", &RectTransformSynchronizer::_syncSizeDelta);
    fields.Add("_syncAnchorMin", &RectTransformSynchronizer::_syncAnchorMin);
    fields.Add("_syncAnchorMax", &RectTransformSynchronizer::_syncAnchorMax);
    fields.Add("_syncPivot", &RectTransformSynchronizer::_syncPivot);
    fields.Method("Execute", &RectTransformSynchronizer::Execute);
}

void RectTransformSynchronizer::OnStart() { _rectTransform = RectTransform::Of(gameObject()); }

void RectTransformSynchronizer::Execute() {
    // The target is optional as well, and without one the rectangle keeps its layout.
    if (!_rectTransform || !_target) return;
    // Each value has a switch of its own, so that a size can be followed while the position stays
    // free.
    if (_syncAnchoredPosition) _rectTransform->SetAnchoredPosition(_target->anchoredPosition());
    if (_syncSizeDelta) _rectTransform->SetSizeDelta(_target->sizeDelta());
    if (_syncAnchorMin) _rectTransform->SetAnchorMin(_target->anchorMin());
    if (_syncAnchorMax) _rectTransform->SetAnchorMax(_target->anchorMax());
    if (_syncPivot) _rectTransform->SetPivot(_target->pivot());
}

} // namespace Quillmoor
