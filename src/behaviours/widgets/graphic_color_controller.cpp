/*
 * Keeps one colour and a list of graphics, and hands the colour to them on request. SetColor
 * stores it before it updates the targets, so graphics found later can still be given it with
 * UpdateColor.
 */
#include "behaviours/widgets/graphic_color_controller.h"

#include "engine/content/fields.h"
#include "engine/ui/graphic.h"

namespace Quillmoor {
using namespace Engine;

void GraphicColorController::Describe(Fields<GraphicColorController>& fields) {
    fields.Add("_targets", &GraphicColorController::_targets);
    fields.Add("_color", &GraphicColorController::_color);
    fields.Method("SetColor", &GraphicColorController::SetColor);
    fields.Method("UpdateColor", &GraphicColorController::UpdateColor);
    fields.Method("FindSelfAndChildren", &GraphicColorController::FindSelfAndChildren);
}

void GraphicColorController::SetColor(const Color& color) {
    _color = color;
    UpdateColor();
}

void GraphicColorController::UpdateColor() {
    for (const Ref<Graphic>& target : _targets) {
        // An empty entry must not keep the others from their colour.
        if (target) target->SetColor(_color);
    }
}

void GraphicColorController::FindSelfAndChildren() { _targets = FindAllInChildren<Graphic>(Include::Inactive); }

} // namespace Quillmoor
