/*
 * Makes items on a countdown that OnUpdate runs: when it ends, TryGenerate calls Generate until
 * the cycle is done or the machine is full, then pays the inputs that Receive has counted. An item
 * goes to the stack, or is thrown when there is none or it refuses. Until picked up or consumed it
 * stays in _generatedObjects, which together with the stack decides whether there is room. Init
 * only fetches the saved state; an update applies it, so GetData hands back the pending copy until
 * then.
 */
#include "game/buildings/resource_generator_building.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"
#include "utils/debug_drawing.h"
#include "utils/random.h"

namespace VavuroVero {

using namespace Engine;

void ReplacableResourceGeneratorBuilding::Describe(Fields<ReplacableResourceGeneratorBuilding>& fields) {
    fields.Inherit<Producer>();
    fields.Add("_generatePerOnce", &ReplacableResourceGeneratorBuilding::_generatePerOnce);
    fields.Add("_prewarm", &ReplacableResourceGeneratorBuilding::_prewarm);
}

void ReplacableResourceGeneratorBuilding::Replace(IReplaceableBuilding& building) {
    TakeSettings<ReplacableResourceGeneratorBuilding>(building);
}

void ResourceGeneratorBuilding::Describe(Fields<ResourceGeneratorBuilding>& fields) {
    fields.Inherit<ReplacableResourceGeneratorBuilding>();
    fields.Add("_generateBounds", &ResourceGeneratorBuilding::_generateBounds);
    fields.Add("_stackController", &ResourceGeneratorBuilding::_stackController);
    fields.Add("_generateDirectionMin", &ResourceGeneratorBuilding::_generateDirectionMin);
    fields.Add("_generateDirectionMax", &ResourceGeneratorBuilding::_generateDirectionMax);
    fields.Add("_generatePowerMin", &ResourceGeneratorBuilding::_generatePowerMin);
    fields.Add("_generatePowerMax", &ResourceGeneratorBuilding::_generatePowerMax);
}

void ResourceGeneratorBuilding::Init(Stage& stage) {
    Producer::Init(stage);
    _initData = stage.TryGetData(*this);
}

void ResourceGeneratorBuilding::UpdateStackMax(int maxStack) {
    Producer::UpdateStackMax(maxStack);
    if (_stackController) _stackController->SetMaxStack(maxStack);
}

GeneratorData ResourceGeneratorBuilding::GetData() const {
    if (_initData) return *_initData;
    return {_currentResources, _stackController ? _stackController->GetReservedResourceIds() : std::vector<int>()};
}

void ResourceGeneratorBuilding::OnUpdate() {
    // Each of the two runs once, as the exchange clears its source. Prewarm goes first, and saved
    // data waits for an update that finds _prewarm already false.
    if (std::exchange(_prewarm, false)) {
        Prewarm();
    } else if (const auto data = std::exchange(_initData, std::nullopt)) {
        Restore(*data);
    }

    if (_remainNextGenerateTime > 0) {
        _remainNextGenerateTime -= Time::deltaTime();
    } else {
        // A failed try leaves 0, so the next update tries again instead of waiting a whole
        // interval for room or inputs.
        _remainNextGenerateTime = TryGenerate(false) ? _finalInterval : 0;
    }
}

void ResourceGeneratorBuilding::Prewarm() {
    const Muted muted(_stackController);
    // The bound is needed because TryGenerate(true) returns true even when Generate got no item,
    // and would then never report full. With 2 per cycle and a limit of 10, five cycles fill it
    // and the sixth ends the loop.
    for (int cycle = 0; cycle <= _maxGenerateAmount; ++cycle) {
        if (!TryGenerate(true)) break;
    }
    FinishAll();
}

void ResourceGeneratorBuilding::Restore(const Data& data) {
    const Muted muted(_stackController);
    // Only the number of saved ids matters, since every item made here has _resourceObjectId.
    for (size_t i = 0; i < data.stackedResourceIds.size() && !IsFull(); ++i) Generate();
    for (const auto& [id, count] : data.currentResources) _currentResources.Set(id, count);
    FinishAll();
}

void ResourceGeneratorBuilding::FinishAll() {
    for (const auto& item : _generatedObjects) item->ToFinishedProduct(*_stage);
}

// Room is checked before each item, so a cycle can end early and still costs the whole recipe:
// with 9 of 10 places taken and 2 per cycle, one item is made. The payment cannot take an input
// below zero, because IsEnoughResource has passed by then. Ignoring the inputs also leaves them
// unpaid.
bool ResourceGeneratorBuilding::TryGenerate(bool ignoreEnoughResource) {
    if (IsFull() || (!ignoreEnoughResource && !IsEnoughResource())) return false;
    for (int made = 0; made < _generatePerOnce && !IsFull(); ++made) Generate();
    if (ignoreEnoughResource) return true;
    for (const auto& [id, amount] : _requiredResources) AddAmount(_currentResources, id, -amount);
    return true;
}

Ref<ResourceObject> ResourceGeneratorBuilding::Generate() {
    const auto item = _stage->GetResourceObject(_resourceObjectId);
    if (!item) return nullptr;
    const auto prefab = _stage->LoadPrefab(_resourceObjectId);
    item->gameObject().SetName(fmt::format("{0}_{1}", prefab->name(), _generateCount++));

    // Both handlers drop the item from the list, which frees its place for a later cycle.
    item->onConsumeEvent.Add(this, [this, item](ResourceObject&) { std::erase(_generatedObjects, item); });
    if (const auto pickable = item->TryGetPickableObject()) {
        pickable->onPickUpEvent.Add(this, [this, item](PickUpController& pickUpper, PickableObject&) {
            std::erase(_generatedObjects, item);
            onPickUpResourceEvent(pickUpper, *item);
        });
    }
    item->transform().SetPosition(transform().TransformPoint(Utils::RandomPoint(_generateBounds)));
    item->transform().SetLocalScale(prefab->transform().localScale());

    if (!_stackController || !_stackController->TryOfferWithHop(*item)) Throw(*item);
    _generatedObjects.push_back(item);
    return item;
}

void ResourceGeneratorBuilding::Throw(ResourceObject& item) {
    const Vector3 direction = Math::Normalized(Utils::RandomVector3(_generateDirectionMin, _generateDirectionMax));
    const float power = Random::Range(_generatePowerMin, _generatePowerMax);
    if (const auto body = item.Find<Body>()) body->AddForce(direction * power, ForceMode::Impulse);
    item.SetPickableWithDelay(false, true, 0.5f);
}

// Items lying on the floor count as well, so a machine without a stack stops at the limit until
// some are taken.
bool ResourceGeneratorBuilding::IsFull() const {
    return std::ssize(_generatedObjects) >= _finalMaxGenerateAmount ||
           (_stackController && _stackController->IsMaxStack());
}

// An empty recipe passes; an input with no entry yet fails.
bool ResourceGeneratorBuilding::IsEnoughResource() const {
    return std::ranges::all_of(_requiredResources, [&](const auto& required) {
        const auto held = _currentResources.TryGetValue(required.key);
        return held && *held >= required.value;
    });
}

Vector3 ResourceGeneratorBuilding::GetDestination() const { return Find<Collider>()->bounds().center; }

bool ResourceGeneratorBuilding::CanTake() const {
    return _stackController ? _stackController->HasStack() : _requiredResources.empty();
}

// Returns false without a stack, and the item is then left to the caller.
bool ResourceGeneratorBuilding::TryTakeBack(ResourceObject& item) {
    return _stackController && _stackController->TryOfferWithHop(item, Capacity::Ignore);
}

Vector3 ResourceGeneratorBuilding::takePosition() const {
    return (_stackController ? _stackController->transform() : transform()).position();
}

void ResourceGeneratorBuilding::DrawGizmos() const {
    Shared<DebugLines>().gizmoColor = Colors::Green;
    Utils::DrawWireCube(_generateBounds, transform());
}

} // namespace VavuroVero
