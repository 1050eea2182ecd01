/*
 * Ties each component and asset type of the prototype layer to the text name that content uses for
 * it, by filling the registry it is given. The entries are grouped by area: shell, overlays and
 * windows, level progress, ranking, and the sample.
 */
#include "prototype/register.h"

#include "engine/content/registry.h"
#include "prototype/progress/level_progress_bar.h"
#include "prototype/progress/level_progress_number.h"
#include "prototype/ranking/player_matching.h"
#include "prototype/ranking/player_ranking.h"
#include "prototype/ranking/player_ranking_item.h"
#include "prototype/ranking/texture_bundle.h"
#include "prototype/sample/sample_level.h"
#include "prototype/sample/sample_manager.h"
#include "prototype/sample/tap_target.h"
#include "prototype/shell/avatar_animator.h"
#include "prototype/shell/chest.h"
#include "prototype/shell/manager.h"
#include "prototype/shell/transition.h"
#include "prototype/shell/tutorial_controller.h"
#include "prototype/ui/button_with_cover.h"
#include "prototype/ui/modal_window.h"
#include "prototype/ui/modal_window_item.h"
#include "prototype/ui/overlay_cursor.h"
#include "prototype/ui/overlay_screen.h"
#include "prototype/ui/overlay_world.h"

namespace Quillmoor::Prototype {

// The string is separate from the C++ type. A class can be renamed without touching content as
// long as its string stays, while a changed string no longer matches content that uses the old
// one.
void RegisterPrototype(Engine::Registry& registry) {
    // The only name here that carries its namespace; the others are the bare class names.
    registry.Add<Manager>("Quillmoor.Prototype.Manager");
    registry.Add<HandMoveTutorialController>("HandMoveTutorialController");
    registry.Add<HandTapTutorialController>("HandTapTutorialController");
    registry.Add<Transition>("Transition");
    registry.Add<AvatarAnimator>("AvatarAnimator");
    registry.Add<Chest>("Chest");

    registry.Add<OverlayScreen>("OverlayScreen");
    registry.Add<OverlayWorld>("OverlayWorld");
    registry.Add<ModalWindow>("ModalWindow");
    registry.Add<ModalWindowItem>("ModalWindowItem");
    registry.Add<OverlayCursor>("OverlayCursor");
    registry.Add<ButtonWithCover>("ButtonWithCover");

    registry.Add<LevelProgressBar>("LevelProgressBar");
    registry.Add<LevelProgressNumber>("LevelProgressNumber");

    registry.Add<TextureBundle>("TextureBundle");
    registry.Add<PlayerRankingItem>("PlayerRankingItem");
    registry.Add<PlayerRanking>("PlayerRanking");
    registry.Add<PlayerMatching>("PlayerMatching");

    // The sample's save records have a `Describe` as well, but get no name here: they are held by
    // the manager, not placed on objects.
    registry.Add<SampleManager>("SampleManager");
    registry.Add<SampleLevel>("SampleLevel");
    registry.Add<TapTarget>("TapTarget");
}

} // namespace Quillmoor::Prototype
