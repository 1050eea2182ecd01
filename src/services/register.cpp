/*
 * Connects the service layer to the engine by choosing the class that AdKeys::Instantiate makes
 * and entering components and assets in the registry under string names.
 */
#include "services/register.h"

#include "engine/content/registry.h"
#include "services/ads/ad_service.h"
#include "services/ads/reward_button.h"
#include "services/analytics/cpi_test_kit.h"
#include "services/attribution/adjust_wrapper.h"
#include "services/debug/debug_menu_base.h"
#include "services/debug/debug_text.h"
#include "services/debug/fps_view.h"
#include "services/debug/hidden_command.h"
#include "services/device/full_screen_input_handler.h"
#include "services/device/instruction.h"
#include "services/device/level_complete.h"
#include "services/device/no_connection_window.h"
#include "services/device/open_link_on_button_click.h"
#include "services/hub/system_service.h"
#include "services/keys/game_ad_keys.h"
#include "services/sound/sound_manager.h"

namespace Velmora {

void RegisterServices(Engine::Registry& registry) {
    using namespace HyperCasual;

    // Must run before the first Instantiate, which would otherwise log an error and return the
    // base class without keys. The unqualified AdKeys is Velmora's; the argument is its subclass
    // of the same name.
    AdKeys::Register<VavuroVero::AdKeys>();
    registry.Add<VavuroVero::PublisherSettings>("PublisherSettings");

    // Content files know the types by these strings, so changing one breaks the files that use it
    // although the code still compiles. A string need not match its class name: some carry a
    // "Velmora." prefix.
    registry.Add<SystemService>("SystemService");
    registry.Add<CpiTestKit>("CpiTestKit");
    registry.Add<CpiTestKitLauncher>("CpiTestKitLauncher");
    registry.Add<AdjustWrapper>("AdjustWrapper");
    registry.Add<AdService>("AdService");
    registry.Add<RewardButton>("Velmora.RewardButton");
    registry.Add<SoundManager>("Velmora.SoundManager");

    registry.Add<HiddenCommand>("HiddenCommand");
    registry.Add<DebugMenuBase>("DebugMenuBase");
    registry.Add<FpsView>("FpsView");
    registry.Add<DebugText>("DebugText");

    registry.Add<NoConnectionWindow>("NoConnectionWindow");
    registry.Add<FullScreenInputHandler>("FullScreenInputHandler");
    registry.Add<Instruction>("Instruction");
    registry.Add<LevelComplete>("LevelComplete");
    registry.Add<OpenLinkOnButtonClick>("OpenLinkOnButtonClick");
}

} // namespace Velmora
