#include "game/boot/core.h"
#include "game/characters/character.h"
#include "game/hud/countdown_item.h"
#include "game/hud/temporary_reward.h"
#include "game/hud/ui.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/stage/stage.h"
#include "game/upgrades/temporary_reward_area.h"
#include "services/hub/system_service.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

namespace {

using Type = TemporaryRewardType;

/// All in seconds.
constexpr float BoostAreaInterval = 90;
constexpr float GemAreaInterval = 180;
constexpr float MoneyCaseDelay = 60;
constexpr float AreaLifetime = 30;

constexpr int RewardGems = 3;

/// Runs the timer down; when it has run out it starts again from `interval`, and this gives true.
bool Tick(float& timer, float interval) {
    timer -= Time::deltaTime();
    if (timer > 0) return false;
    timer = interval;
    return true;
}

} // namespace

void Stage::SendRewardEvent(std::string_view prefix, Type type, int value) {
    Core::instance()->systemService()->SendEvent(fmt::format("{}{}", prefix, EnumName(type)),
                                                 static_cast<float>(value));
}

void Stage::UpdateTimedRewards() {
    if (Tick(_playerTemporaryUpgradeTimer, BoostAreaInterval)) ShowPlayerTemporaryUpgradeArea();
    if (Tick(_gemRewardTimer, GemAreaInterval)) ShowGemTemporaryRewardArea();

    const auto moneyCase = _temporaryRewardAreas[Type::MoneyCase];
    const auto spot = TryGetChapterUnlockSpot();
    if (!spot || (moneyCase && moneyCase->gameObject().isActiveSelf())) {
        _moneyRewardTimer = 0;
    } else if (_moneyRewardTimer <= 0) {
        _moneyRewardTimer = MoneyCaseDelay;
    } else if (Tick(_moneyRewardTimer, 0)) {
        ShowMoneyTemporaryRewardArea(*spot);
    }
}

void Stage::OnPlayerMoneyEmpty() {
    const auto spot = areTimedRewardsOn() ? TryGetChapterUnlockSpot() : nullptr;
    if (spot && spot->GetProgress() >= 0.8f) ShowMoneyTemporaryRewardArea(*spot);
}

void Stage::ShowPlayerTemporaryUpgradeArea() {
    ShowAtOneOf(Type::PlayerSpeedPercent, _temporarySpeedPosition);
    ShowAtOneOf(Type::PlayerCapacityPercent, _temporaryCapacityPosition);
}

void Stage::ShowGemTemporaryRewardArea() { ShowAtOneOf(Type::Gem, _temporaryGemPosition); }

void Stage::ShowAtOneOf(Type type, const std::vector<Ref<Transform>>& places) {
    const TemporaryRewardData* data = places.empty() ? nullptr : TemporaryRewardSetting::Load(type);
    if (data) ShowTemporaryRewardArea(type, data->value, Utils::GetRandom(places)->position());
}

void Stage::ShowMoneyTemporaryRewardArea(const UnlockSpotBase& spot) {
    Vector3 position = spot.transform().position();
    const float offset = dynamic_cast<const BuildingUpgradeSpot*>(&spot) ? 2 : 3;
    position.z += position.z > 5 ? -offset : offset;
    ShowTemporaryRewardArea(Type::MoneyCase, spot.GetRequiredMoney(), position);
}

void Stage::ShowTemporaryRewardArea(Type type, int value, const Vector3& position) {
    if (!TemporaryRewardSetting::Load(type)) return;
    Ref<TemporaryRewardArea>& area = _temporaryRewardAreas[type];
    if (!area) {
        area = Instantiate(_temporaryRewardAreaPrefab, transform());
        area->Init(*this, type);
    }
    area->Show(value, AreaLifetime);
    area->transform().SetPosition(position);
}

void Stage::HideTemporaryRewardArea(Type type) {
    if (const auto area = _temporaryRewardAreas[type]) area->Hide();
}

void Stage::ShowTemporaryRewardWindow(Type type, int value) {
    _canShowInterstital = false;
    ui().temporaryReward().Show(*this, type, RewardGems, value);
}

void Stage::GetTemporaryReward(Type type, int value) {
    const TemporaryRewardData* data = TemporaryRewardSetting::Load(type);
    if (!data) return;
    if (type == Type::MoneyCase || type == Type::Gem) {
        AddCurrency(type == Type::Gem ? Const::Currency::Gem : Const::Currency::Money, value,
                    _playerCharacter->transform().position());
    } else {
        StartBoost(type, value, *data);
    }
    HideTemporaryRewardArea(type);
}

void Stage::StartBoost(Type type, int percent, const TemporaryRewardData& data) {
    Boost& boost = _boosts[type];
    boost.percent = percent;
    if (!boost.countdown) boost.countdown = ui().GetCountdownItem();
    boost.countdown->SetCountdown(data.countdownIcon, data.durationMinutes * 60,
                                  [self = Ref(this), type](CountdownItem&) {
                                      if (!self) return;
                                      self->_boosts.erase(type);
                                      self->ResetTemporaryEffect(type);
                                  });
    ApplyBoosts();
}

void Stage::ApplyBoosts() {
    for (const auto& [type, boost] : _boosts) {
        if (type == Type::PlayerSpeedPercent) {
            _playerCharacter->SetTemporarySpeed(boost.percent);
            _playerCharacter->SetSpeedEquipment(true);
        } else {
            _playerCharacter->SetTemporaryCapacity(boost.percent);
            _playerCharacter->SetCapacityEquipment(true);
        }
    }
}

void Stage::ResetTemporaryEffect(Type type) {
    if (type == Type::PlayerSpeedPercent) {
        _playerCharacter->SetSpeedEquipment(false);
        _playerCharacter->ResetSpeed();
    } else if (type == Type::PlayerCapacityPercent) {
        _playerCharacter->SetCapacityEquipment(false);
        _playerCharacter->ResetCapacity();
    }
}

void Stage::DebugTemporaryRewardArea() {
    if (const auto spot = TryGetChapterUnlockSpot()) ShowMoneyTemporaryRewardArea(*spot);
    ShowPlayerTemporaryUpgradeArea();
    ShowGemTemporaryRewardArea();
}

} // namespace VavuroVero
