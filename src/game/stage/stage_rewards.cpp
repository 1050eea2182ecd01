/*
 * Offers temporary rewards on the floor, finds places for them and pays them out.
 * UpdateTimedRewards runs the timers; the methods that show an area choose a place with
 * IsClearFor, which tests the way there, the ground and the view from the camera. Each type has
 * one area, made on first use and then reused. GetTemporaryReward credits money or gems at once or
 * starts a boost, which lasts until its countdown removes it from _boosts.
 */
#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/running.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/boot/core.h"
#include "game/boot/stage_camera.h"
#include "game/buildings/building.h"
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
    // Time beyond the end is dropped: a timer at 0.01 and a frame of 0.02 seconds start again from
    // the full interval.
    timer -= Time::deltaTime();
    if (timer > 0) return false;
    timer = interval;
    return true;
}

/// Where the canvas is seen on the floor from the eye: x and z of the floor points that the corners of its rectangle
/// hide.
Rect SeenOnFloor(const Canvas& canvas, const Vector3& eye, const Vector3& move = {}) {
    const Rect own = canvas.rectTransform().rect();
    // Starts inside out, so the first corner replaces both limits.
    Vector2 least(Math::Infinity);
    Vector2 most(-Math::Infinity);
    // All four corners are needed, because on a tilted canvas any of them may land furthest out.
    for (const Vector2& corner :
         {own.min(), own.max(), Vector2(own.min().x, own.max().y), Vector2(own.max().x, own.min().y)}) {
        const Vector3 point = canvas.transform().TransformPoint({corner, 0}) + move;
        // Follows the line from the eye through the point down to height 0. With the eye at height
        // 10 and the point at 2, the factor is 2 / 8, and 2 + (2 - 10) * 0.25 gives 0. The eye
        // must be higher than the point, as equal heights would divide by 0.
        const Vector3 floor = point + (point - eye) * (point.y / (eye.y - point.y));
        least = glm::min(least, Vector2(floor.x, floor.z));
        most = glm::max(most, Vector2(floor.x, floor.z));
    }
    return Rect::FromMinMax(least, most);
}

/// The least gap, in metres on the floor, between what a reward shows and anything else shown there; the camera that
/// follows the player sees it a little otherwise than from where the player stands still.
constexpr float RewardMargin = 0.15f;

/// How much further than the usual distance from its spot a money case may stand, nearest first.
constexpr float MoneyCaseSteps[] = {0, 1, 2};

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
    // A timer of 0 means that no wait is running. It is held there while the chapter has no unlock
    // spot or a case is already out, so the wait begins afresh afterwards.
    if (!spot || (moneyCase && moneyCase->gameObject().isActiveSelf())) {
        _moneyRewardTimer = 0;
    } else if (_moneyRewardTimer <= 0) {
        // Starts the wait in one update; the updates after it count down.
        _moneyRewardTimer = MoneyCaseDelay;
    } else if (Tick(_moneyRewardTimer, 0)) {
        ShowMoneyTemporaryRewardArea(*spot);
    }
}

// A player who runs dry close to the goal need not wait for the timer: a spot at 0.8 of its
// progress gets its case now, one at 0.79 does not.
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
    // Without places or data for the type, nothing is shown.
    const TemporaryRewardData* data = places.empty() ? nullptr : TemporaryRewardSetting::Load(type);
    if (!data) return;
    const std::vector<Vector3> taken = ShownRewardPlaces(type);
    // Clear of buildings too if it can be.
    std::vector<Ref<Transform>> clear;
    // The second, laxer round runs just when the first finds nothing. If that fails too, the
    // choice below falls on any of the places, so the reward still appears.
    for (const bool withBuildings : {true, false}) {
        for (const auto& place : places) {
            if (IsClearFor(RewardAreaOf(type), place->position(), taken, {}, withBuildings)) clear.push_back(place);
        }
        if (!clear.empty()) break;
    }
    ShowTemporaryRewardArea(type, data->value, Utils::GetRandom(clear.empty() ? places : clear)->position());
}

void Stage::ShowMoneyTemporaryRewardArea(const UnlockSpotBase& spot) {
    if (!TemporaryRewardSetting::Load(Type::MoneyCase)) return;
    const Vector3 origin = spot.transform().position();
    const float offset = dynamic_cast<const BuildingUpgradeSpot*>(&spot) ? 2 : 3;
    // Spots with z above 5 put the case towards lower z, the others towards higher z. With an
    // offset of 3, a spot at z 6 tries z 3 first and a spot at z 2 tries z 5.
    const float ahead = origin.z > 5 ? -1.0f : 1.0f;
    // The fallback if every search fails, used without any check.
    const Vector3 first = origin + Vector3(0, 0, ahead * offset);
    // The places of the other rewards too, where they may come while the case lies.
    std::vector<Vector3> taken = ShownRewardPlaces(Type::MoneyCase);
    for (const auto* places : {&_temporarySpeedPosition, &_temporaryCapacityPosition, &_temporaryGemPosition}) {
        for (const auto& place : *places) taken.push_back(place->position());
    }
    // Beyond the spot first, then before it, to either side and aslant, a step further each time round.
    constexpr float Diagonal = 0.70710678f;
    // Tries all eight directions at one distance before it goes further out. With an offset of 3
    // the distances are 3, 4 and 5, so at most 24 places are tested in a search.
    const auto clearPlace = [&](std::span<const Vector3> standpoints, bool withBuildings,
                                bool inSight) -> std::optional<Vector3> {
        for (const float step : MoneyCaseSteps) {
            for (const Vector3& way :
                 {Vector3(0, 0, ahead), Vector3(0, 0, -ahead), Vector3(1, 0, 0), Vector3(-1, 0, 0),
                  Vector3(Diagonal, 0, ahead * Diagonal), Vector3(-Diagonal, 0, ahead * Diagonal),
                  Vector3(Diagonal, 0, -ahead * Diagonal), Vector3(-Diagonal, 0, -ahead * Diagonal)}) {
                const Vector3 place = origin + way * (offset + step);
                // In the spot's own room, with nothing solid between them.
                const Ray sight{origin + Vector3(0, 0.5f, 0), way};
                // The ray starts half a metre up and ends at the place; triggers do not block it.
                if (inSight && Physics::Raycast(sight, offset + step, LayerMask::Of({"Default"}), TriggerRule::Ignore))
                    continue;
                if (IsClearFor(RewardAreaOf(Type::MoneyCase), place, taken, standpoints, withBuildings)) return place;
            }
        }
        return std::nullopt;
    };
    // Seen clear from the spot as well, where the player ran dry, then from where it lies, then with its value over a
    // building, and then out of the spot's sight, if need be.
    std::optional<Vector3> place = clearPlace(std::span(&origin, 1), true, true);
    if (!place) place = clearPlace({}, true, true);
    if (!place) place = clearPlace({}, false, true);
    if (!place) place = clearPlace({}, false, false);
    ShowTemporaryRewardArea(Type::MoneyCase, spot.GetRequiredMoney(), place.value_or(first));
}

std::vector<Vector3> Stage::ShownRewardPlaces(Type except) const {
    std::vector<Vector3> places;
    for (const auto& [type, area] : _temporaryRewardAreas) {
        // The type about to be placed is left out, since its area will move and cannot be in its
        // own way.
        if (type != except && area && area->gameObject().isActiveSelf()) places.push_back(area->transform().position());
    }
    return places;
}

// Creates the area on first need and leaves it inactive, so that its canvases and trigger can be
// measured before anything is shown.
TemporaryRewardArea& Stage::RewardAreaOf(Type type) {
    Ref<TemporaryRewardArea>& area = _temporaryRewardAreas[type];
    if (!area) {
        area = Instantiate(_temporaryRewardAreaPrefab, transform());
        area->Init(*this, type);
        area->gameObject().SetActive(false);
    }
    return *area;
}

// Gives the camera's position as if its rig stood over the place: a rig that would move 4 along x
// takes the eye 4 along x with it. Without a StageCamera above it, the camera is taken as fixed.
Vector3 Stage::EyeOver(const Vector3& place) const {
    const Ref<Camera> eye = Camera::Main();
    Vector3 from = eye->transform().position();
    if (const auto rig = eye->gameObject().FindInParents<StageCamera>()) from += place - rig->transform().position();
    return from;
}

std::vector<Rect> Stage::SeenRewardAt(const TemporaryRewardArea& area, const Vector3& place, const Vector3& eye,
                                      float margin) {
    // The area itself does not move; its outline is worked out as if it had been shifted along the
    // floor.
    const Vector3 move = Math::Flattened(place - area.transform().position());
    std::vector<Rect> seen;
    // Inactive canvases count, because the area is usually still hidden when it is measured.
    for (const auto& canvas : area.FindAllInChildren<Canvas>(Include::Inactive)) {
        const Rect rect = SeenOnFloor(*canvas, eye, move);
        // The margin goes on both sides, so a width of 1 with a margin of 0.15 becomes 1.3.
        seen.push_back({rect.position - Vector2(margin), rect.size + Vector2(2 * margin)});
    }
    return seen;
}

// Tests the ground first, then the walk, the trigger and the player's feet, and the view last.
// Each failure ends the test, which spares the many projections for places that are ruled out
// anyway.
bool Stage::IsClearFor(const TemporaryRewardArea& area, const Vector3& place, std::span<const Vector3> taken,
                       std::span<const Vector3> standpoints, bool withBuildings) const {
    if (!Navigation::SamplePosition(place, 0.1f)) return false;
    // A short walk away, not on some floor beyond a wall.
    if (_playerCharacter) {
        const Vector3 from = _playerCharacter->transform().position();
        const auto path = Navigation::FindPath(from, place);
        // A path may end short of its goal, so its last point must lie within 0.3 of the place.
        if (path.empty() || glm::length(Math::Flattened(path.back() - place)) > 0.3f) return false;
        float walk = 0;
        for (size_t leg = 1; leg < path.size(); ++leg) walk += glm::length(Math::Flattened(path[leg] - path[leg - 1]));
        // The walk may be twice the straight distance plus 1: a place 4 away may cost a walk of up
        // to 9. Longer ways lead round something.
        if (walk > 2 * glm::length(Math::Flattened(place - from)) + 1) return false;
    }
    // Measured where the area is, and moved along the floor to the place.
    if (const auto trigger = area.Find<SphereCollider>()) {
        const Vector3 scale = trigger->transform().lossyScale();
        // A sphere stays round under uneven scaling, so the largest axis sets its real radius.
        const float radius = trigger->radius() * std::max({scale.x, scale.y, scale.z});
        const Vector3 middle = trigger->transform().TransformPoint(trigger->center()) +
                               Math::Flattened(place - area.transform().position());
        for (const auto& other : Physics::OverlapBox(middle, Vector3(radius), {}, LayerMask::Of({"Area"}))) {
            // The area's own colliders do not count, and other rewards are kept apart by the taken
            // places in the view test.
            if (!other->transform().IsChildOf(area.transform()) && !other->Find<TemporaryRewardArea>()) return false;
        }
        // Not under the player's feet, where it would open its window at once.
        const auto body = _playerCharacter ? _playerCharacter->Find<CapsuleCollider>() : nullptr;
        if (body && glm::length(Math::Flattened(place - _playerCharacter->transform().position())) <
                        radius + body->radius() + RewardMargin)
            return false;
    }
    // With no camera there is no view to judge, so the tests above decide alone.
    if (!Camera::Main()) return true;
    // With no standpoints this part holds by itself, and the view from the place alone decides.
    return std::ranges::all_of(standpoints,
                               [&](const Vector3& standpoint) {
                                   return IsSeenClearFrom(area, place, taken, standpoint, withBuildings);
                               }) &&
           IsSeenClearFrom(area, place, taken, place, withBuildings);
}

// Compares outlines projected on the floor: two things that overlap there also cover each other on
// the screen. It looks at other rewards first, then at canvases in the stage and, if asked, at
// buildings.
bool Stage::IsSeenClearFrom(const TemporaryRewardArea& area, const Vector3& place, std::span<const Vector3> taken,
                            const Vector3& standpoint, bool withBuildings) const {
    const auto overlap = [](std::span<const Rect> some, std::span<const Rect> others) {
        return std::ranges::any_of(some, [&](const Rect& one) {
            return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
        });
    };
    // Seen as it is from the standpoint, and from where the player stands to take another.
    const Vector3 eye = EyeOver(standpoint);
    const std::vector<Rect> own = SeenRewardAt(area, place, eye, RewardMargin);
    for (const Vector3& other : taken) {
        // The other place is measured with this area's own canvases, and without a margin, so that
        // the gap is not counted twice.
        if (overlap(own, SeenRewardAt(area, other, eye, 0))) return false;
        // The view shifts with the player, so two rewards that are apart from here may still
        // overlap from the other one's place.
        const Vector3 there = EyeOver(other);
        if (overlap(SeenRewardAt(area, place, there, RewardMargin), SeenRewardAt(area, other, there, 0))) return false;
    }
    for (const Canvas* other : Shared<RunningCanvases>().all) {
        // People walk on; what the floor shows stays, and what a building shows comes back, as a full machine's "MAX".
        const bool shows = !other->FindAllInChildren<Graphic>().empty() ||
                           (other->gameObject().FindInParents<Building>() &&
                            !other->FindAllInChildren<Graphic>(Include::Inactive).empty());
        if (other->mode != Canvas::Mode::World || !other->transform().IsChildOf(transform()) ||
            other->gameObject().FindInParents<TemporaryRewardArea>() ||
            other->gameObject().FindInParents<Character>() || !shows)
            continue;
        const Rect seen = SeenOnFloor(*other, eye);
        if (std::ranges::any_of(own, [&](const Rect& rect) { return rect.Overlaps(seen); })) return false;
    }
    if (!withBuildings) return true;
    // Its value stands up from the floor, over whatever building is seen behind it.
    std::vector<Rect> values;
    const Vector3 move = Math::Flattened(place - area.transform().position());
    for (const auto& canvas : area.FindAllInChildren<Canvas>(Include::Inactive)) {
        // Canvases that face almost straight up or down lie flat on the floor and are left out;
        // the check is for those that stand up.
        if (std::abs(canvas->transform().forward().y) > 0.99f) continue;
        const Rect rect = SeenOnFloor(*canvas, eye, move);
        values.push_back({rect.position - Vector2(RewardMargin), rect.size + Vector2(2 * RewardMargin)});
    }
    // The renderers of one building are merged into a single rectangle, so gaps between its parts
    // count as covered.
    for (const std::vector<Bounds>& drawn : DrawnBuildingBounds()) {
        Vector2 least(Math::Infinity);
        Vector2 most(-Math::Infinity);
        for (const Bounds& bounds : drawn) {
            // The three bits of the number choose between least and greatest on x, y and z: corner
            // 5 is binary 101 and takes the greatest x, the least y and the greatest z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point(corner & 1 ? bounds.max().x : bounds.min().x,
                                    corner & 2 ? bounds.max().y : bounds.min().y,
                                    corner & 4 ? bounds.max().z : bounds.min().z);
                const Vector3 floor = point + (point - eye) * (point.y / (eye.y - point.y));
                least = glm::min(least, Vector2(floor.x, floor.z));
                most = glm::max(most, Vector2(floor.x, floor.z));
            }
        }
        if (least.x > most.x) continue;
        const Rect seen = Rect::FromMinMax(least, most);
        if (std::ranges::any_of(values, [&](const Rect& rect) { return rect.Overlaps(seen); })) return false;
    }
    return true;
}

// Built at most once a frame, as one search may ask for it many times. The span points into the
// stored list, so it must not be kept until a later frame rebuilds it.
std::span<const std::vector<Bounds>> Stage::DrawnBuildingBounds() const {
    // The exchange stores the present frame and returns the one before; if they are equal, the
    // list is from this frame.
    if (std::exchange(_drawnBuildingBoundsFrame, Time::frameCount()) == Time::frameCount()) return _drawnBuildingBounds;
    _drawnBuildingBounds.clear();
    std::unordered_map<const Building*, std::size_t> indexOf;
    // The renderers that draw themselves: the items of a pile are drawn by one of the pile's, whose bounds hold theirs.
    for (const Running::Drawn& drawn : Shared<Running>().renderers) {
        const SceneObject& object = drawn.renderer->gameObject();
        const auto building = object.FindInParents<Building>();
        // Skips what belongs to no building of this stage, and characters that stand inside one,
        // since they walk on.
        if (!building || !building->transform().IsChildOf(transform()) || object.FindInParents<Character>()) continue;
        // The size before the insertion is the index of the list added next. A building seen
        // before keeps its old index, and isNew is false.
        const auto [at, isNew] = indexOf.emplace(building.get(), _drawnBuildingBounds.size());
        if (isNew) _drawnBuildingBounds.emplace_back();
        _drawnBuildingBounds[at->second].push_back(drawn.renderer->bounds());
    }
    return _drawnBuildingBounds;
}

void Stage::ShowTemporaryRewardArea(Type type, int value, const Vector3& position) {
    if (!TemporaryRewardSetting::Load(type)) return;
    // An area that is already out is reused, so it takes the new value, lifetime and place rather
    // than gaining a twin.
    TemporaryRewardArea& area = RewardAreaOf(type);
    area.Show(value, AreaLifetime);
    area.transform().SetPosition(position);
}

void Stage::HideTemporaryRewardArea(Type type) {
    // The lookup adds an empty entry for a type that has had no area, and then there is nothing to
    // hide.
    if (const auto area = _temporaryRewardAreas[type]) area->Hide();
}

void Stage::ShowTemporaryRewardWindow(Type type, int value) {
    _canShowInterstital = false;
    ui().temporaryReward().Show(*this, type, RewardGems, value);
}

void Stage::GetTemporaryReward(Type type, int value) {
    const TemporaryRewardData* data = TemporaryRewardSetting::Load(type);
    if (!data) return;
    // Money and gems are credited here; any other type becomes a boost with the value as its
    // percentage.
    if (type == Type::MoneyCase || type == Type::Gem) {
        AddCurrency(type == Type::Gem ? Const::Currency::Gem : Const::Currency::Money, value,
                    _playerCharacter->transform().position());
    } else {
        StartBoost(type, value, *data);
    }
    HideTemporaryRewardArea(type);
}

// A boost of a type that is already running takes the new percentage and starts the same countdown
// again, so the two do not add up.
void Stage::StartBoost(Type type, int percent, const TemporaryRewardData& data) {
    Boost& boost = _boosts[type];
    boost.percent = percent;
    if (!boost.countdown) boost.countdown = ui().GetCountdownItem();
    // The countdown takes seconds, so 5 minutes are passed as 300.
    boost.countdown->SetCountdown(data.countdownIcon, data.durationMinutes * 60,
                                  [self = Ref(this), type](CountdownItem&) {
                                      if (!self) return;
                                      // Removed before the effect is reset, so that a later
                                      // ApplyBoosts cannot bring the ended boost back.
                                      self->_boosts.erase(type);
                                      self->ResetTemporaryEffect(type);
                                  });
    ApplyBoosts();
}

// Can be called repeatedly, as it sets values from _boosts and adds nothing up. StartBoost uses it
// for a new boost and UpdatePlayerParameters after a change of the base values.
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

// Takes back what ApplyBoosts has set for this type, both the equipment and the changed value.
void Stage::ResetTemporaryEffect(Type type) {
    if (type == Type::PlayerSpeedPercent) {
        _playerCharacter->SetSpeedEquipment(false);
        _playerCharacter->ResetSpeed();
    } else if (type == Type::PlayerCapacityPercent) {
        _playerCharacter->SetCapacityEquipment(false);
        _playerCharacter->ResetCapacity();
    }
}

// Shows the rewards at once, past the timers and past the 0.8 that OnPlayerMoneyEmpty asks for.
// The money case still needs a chapter with an unlock spot.
void Stage::DebugTemporaryRewardArea() {
    if (const auto spot = TryGetChapterUnlockSpot()) ShowMoneyTemporaryRewardArea(*spot);
    ShowPlayerTemporaryUpgradeArea();
    ShowGemTemporaryRewardArea();
}

} // namespace VavuroVero
