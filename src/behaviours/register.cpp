#include "behaviours/register.h"

#include "behaviours/diagnostics/fps_view.h"
#include "behaviours/diagnostics/hidden_command.h"
#include "behaviours/diagnostics/routine_starter.h"
#include "behaviours/diagnostics/scene_reloader.h"
#include "behaviours/widgets/char_sprite_bundle.h"
#include "behaviours/widgets/coin_fly_animation.h"
#include "behaviours/widgets/gauge.h"
#include "behaviours/widgets/graphic_color_controller.h"
#include "behaviours/widgets/pow2_label.h"
#include "behaviours/widgets/rect_transform_grid.h"
#include "behaviours/widgets/rect_transform_stretcher.h"
#include "behaviours/widgets/rect_transform_synchronizer.h"
#include "behaviours/widgets/sibling_setter.h"
#include "behaviours/widgets/simple_tutorial.h"
#include "behaviours/widgets/sprite_label.h"
#include "engine/content/registry.h"

namespace Quillmoor {
using namespace Engine;

namespace {

void AddWidgets(Registry& registry) {
    registry.Add<CharSpriteBundle>("CharSpriteBundle");
    registry.Add<CoinFlyAnimation>("CoinFlyAnimation");
    registry.Add<UI::Gauge>("Quillmoor.UI.Gauge");
    registry.Add<GraphicColorController>("GraphicColorController");
    registry.Add<Pow2Label>("Pow2Label");
    registry.Add<RectTransformGrid>("RectTransformGrid");
    registry.Add<RectTransformStretcher>("RectTransformStretcher");
    registry.Add<RectTransformSynchronizer>("RectTransformSynchronizer");
    registry.Add<SiblingSetter>("SiblingSetter");
    registry.Add<SimpleTutorial>("SimpleTutorial");
    registry.Add<SpriteLabel>("SpriteLabel");
}

void AddDiagnostics(Registry& registry) {
    registry.Add<FPSView>("FPSView");
    registry.Add<HiddenCommand>("Quillmoor.HiddenCommand");
    registry.Add<RoutineStarter>("RoutineStarter");
    registry.Add<SceneReloader>("SceneReloader");
}

} // namespace

void RegisterBehaviours(Registry& registry) {
    AddWidgets(registry);
    AddDiagnostics(registry);
}

} // namespace Quillmoor
