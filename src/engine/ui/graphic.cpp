/*
 * Registers the fields of graphics, canvas groups and masks by name, and has graphics and masks
 * resolve their object's rectangle when they are created.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
}

RectTransform& Graphic::rectTransform() const {
    // Resolved on first use and then kept, so that BuildMesh can ask in every frame; a reference
    // that tests null is resolved again.
    if (!_rectTransform) _rectTransform = RectTransform::Of(gameObject());
    return *_rectTransform;
}

Ref<Canvas> Graphic::canvas() const { return FindInParents<Canvas>(); }

void Graphic::OnCreate() { rectTransform(); }

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksPointers", &CanvasGroup::blocksPointers);
}

void Mask::Describe(Fields<Mask>& fields) { fields.Add("showsGraphic", &Mask::showsGraphic); }

void Mask::OnCreate() { RectTransform::Of(gameObject()); }

} // namespace Engine
