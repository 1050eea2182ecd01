/*
 * Registers the interface's component types and hooks the interface into the frame: one callback
 * settles sizes in the layout step, another hands the canvases' drawings to the graphics.
 */
#include "engine/ui/register.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text/typography.h"

namespace Engine {
namespace {

void SettleInterface() {
    Immediate::EndFrame();
    // Fitting precedes `Settle`, so that layout invalidated by a canvas changing size is rebuilt
    // in the same frame.
    for (Canvas* canvas : Shared<RunningCanvases>().all) canvas->Fit();
    Layout::Settle();
}

void CollectCanvases(CanvasList& drawings) {
    if (!Shared<RunningCanvases>().all.empty()) Shared<Atlas>().BeginFrame();
    // The list keeps pointers to what `Draw` returns, so those objects must outlive the
    // collecting.
    for (Canvas* canvas : Shared<RunningCanvases>().all) drawings.push_back(&canvas->Draw());
}

} // namespace

void RegisterInterface(Registry& registry) {
    // `LayoutGroup` and `LineLayout` are left out, as neither can be constructed by itself.
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Mask>("Mask");
    registry.Add<Image>("Image");
    registry.Add<RawImage>("RawImage");
    registry.Add<Label>("Label");
    registry.Add<RichLabel>("RichLabel");
    registry.Add<TextSettings>("TextSettings");
    registry.Add<RowLayout>("RowLayout");
    registry.Add<ColumnLayout>("ColumnLayout");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<SizeFitter>("SizeFitter");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<Slider>("Slider");
    registry.Add<InputField>("InputField");

    Runtime::Current().At(FrameStep::Layout, SettleInterface);
    Shared<Graphics>().onCollectCanvases.Add(CollectCanvases);
}

} // namespace Engine
