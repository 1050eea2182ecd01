/*
 * Keeps money and gems as resources of the player's character, with the currency's enum value as
 * the resource id. Earning and spending go through the character, while the counters on the screen
 * are rebuilt from it by UpdateResource.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "game/boot/core.h"
#include "game/boot/manager.h"
#include "game/characters/character.h"
#include "game/hud/toast_message.h"
#include "game/hud/ui.h"
#include "game/stage/stage.h"
#include "services/hub/system_service.h"

namespace VavuroVero {

using namespace Engine;

int Stage::GetCurrency(Const::Currency currency) const {
    return _playerCharacter->GetResourceAmount(static_cast<int>(currency));
}

void Stage::AddCurrency(Const::Currency currency, int amount) {
    AddPlayerCharacterResource(static_cast<int>(currency), amount);
}

// The amount is credited at once; the toast and the flying icons merely show it, so nothing
// depends on their end.
void Stage::AddCurrency(Const::Currency currency, int amount, const Vector3& fromPosition) {
    const int id = static_cast<int>(currency);
    AddPlayerCharacterResource(id, amount);
    Core::instance()
        ->toastMessage()
        ->Show(std::to_string(amount))
        .SetIcon(LoadResourceIcon(id))
        .WorldPosisiton(fromPosition);
    ui().PlayCollectResource(id, _manager->camera()->WorldToScreenPoint(fromPosition), amount, UI::MinSpread,
                             UI::MaxSpread);
}

void Stage::AddPlayerCharacterResource(int resourceId, int amount) {
    _playerCharacter->AddResource(resourceId, amount);
}

// When the character refuses, nothing is reported. Spent gems are reported with their purpose: 3
// gems for "A" send "3|A".
bool Stage::TryConsumeCurrency(Const::Currency currency, int amount, std::string_view placement) {
    if (!_playerCharacter->TryConsumeResource(static_cast<int>(currency), amount)) return false;
    if (currency == Const::Currency::Gem) {
        Core::instance()->systemService()->SendEvent("ConsumeGem", fmt::format("{0}|{1}", amount, placement));
    }
    return true;
}

// Counts anew from 0 on each call instead of tracking changes. Two stacked items of a counted id
// and an amount of 5 under the same id show as 7.
void Stage::UpdateResource(const Character& character) {
    if (_playerCharacter != &character) return;
    const auto count = [this](int id, int amount) {
        // More would not fit on the screen, and a damaged save may list any number.
        constexpr int MostCounters = 8;
        // An id that already has a counter goes on counting, while a ninth new id is left out.
        if (_resourceCounter.ContainsKey(id) || _resourceCounter.Count() < MostCounters)
            AddAmount(_resourceCounter, id, amount);
    };

    // A counter that has been shown stays, at 0.
    for (const auto& [id, amount] : _resourceCounter) _resourceCounter.Set(id, 0);
    for (const auto& item : character.GetStackedResources()) {
        // Stacked items count one by one, and just those whose id the stage lists.
        if (std::ranges::find(_countResourceIds, item->id()) != _countResourceIds.end()) count(item->id(), 1);
    }
    for (const auto& [id, amount] : character.GetResourcesWithAmount()) count(id, amount);
    for (const auto& [id, amount] : _resourceCounter) ui().SetRightTopLabel(id, std::to_string(amount));
}

void Stage::ShowNotEnoughGems(const SceneObject& button) {
    Core::instance()
        ->toastMessage()
        ->Show("Not enough.")
        .SetIcon(LoadResourceIcon(Const::GemResourceID))
        .SetScreenPosition({ScreenPointOf(button), 0});
}

} // namespace VavuroVero
