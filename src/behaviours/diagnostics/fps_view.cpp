/*
 * Advances the shared meter and then writes its latest rate to the label, which stays blank until
 * there is a measurement.
 */
#include "behaviours/diagnostics/fps_view.h"

#include <fmt/core.h>

#include "behaviours/diagnostics/fps.h"
#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace Quillmoor {
using namespace Engine;

void FPSView::Describe(Fields<FPSView>& fields) { fields.Add("_text", &FPSView::_text); }

void FPSView::OnUpdate() {
    FPS::Update();
    const auto fps = FPS::TryCurrent();
    _text->SetText(fps ? fmt::format("FPS:{}", *fps) : "");
}

} // namespace Quillmoor
