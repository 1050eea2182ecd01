/*
 * Shows a button while the player is in the area and passes its click on to the building's upgrade
 * spot. `Init` has to run first, as it hides the button and connects the click.
 */
#include "game/upgrades/upgrade_changer.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "game/characters/character.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void UpgradeChanger::Describe(Fields<UpgradeChanger>& fields) {
    fields.Add("_buildingUpgradeSpot", &UpgradeChanger::_buildingUpgradeSpot);
    fields.Add("_upgradeButton", &UpgradeChanger::_upgradeButton);
}

void UpgradeChanger::Init(Stage& stage) {
    if (!_buildingUpgradeSpot) return Log::Error("{}は_buildingUpgradeSpotがアタッチされていません", name());
    _stage = stage;
    _upgradeButton->gameObject().SetActive(false);
    _upgradeButton->onClick.Add(this, &UpgradeChanger::OnClickChange);
}

void UpgradeChanger::ShowButtonFor(const Collider& other, bool isShown) {
    // `_stage` also tells that `Init` succeeded: without a spot it stays unset and the triggers do
    // nothing.
    if (_stage && IsPlayersCollider(other)) _upgradeButton->gameObject().SetActive(isShown);
}

void UpgradeChanger::OnClickChange() {
    _buildingUpgradeSpot->DisplayChangeOption();
    // The player is still inside the area, so the button returns only with the next entry.
    _upgradeButton->gameObject().SetActive(false);
}

} // namespace VavuroVero
