/*
 * Ties together the controllers found on a character and keeps its wallet. `Init` collects the
 * controllers, sorts them into typed slots and derives the role from the slots that are filled;
 * speed, capacity and movement calls are then passed on to those slots. Items go either onto the
 * stack or, through `HandlePickUp`, into the wallet, and both paths end in `UpdateResource`, which
 * needs the stage that `Init` stores. `Init` can run again on a reused character.
 */
#include "game/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/characters/layer.h"
#include "game/characters/manual_move_controller.h"
#include "game/characters/nav_mesh_move_controller.h"
#include "game/characters/pick_up_controller.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/staff/staff_controller.h"
#include "game/stage/stage.h"
#include "utils/scene_objects.h"

namespace VavuroVero {

using namespace Engine;

void Character::Describe(Fields<Character>& fields) {
    fields.Add("_stackInterval", &Character::_stackInterval);
    fields.Add("_pickUpHandlerTypes", &Character::_pickUpHandlerTypes);
    fields.Add("_speedEquipment", &Character::_speedEquipment);
    fields.Add("_capacityEquipment", &Character::_capacityEquipment);
}

void Character::OnCreate() { _animator = FindInChildren<Animator>(); }

void Character::Init(Stage& stage, std::shared_ptr<Data> data) {
    _stage = stage;
    // The record is shared with the caller, so wallet changes show up there too; without one the
    // character starts with an empty wallet.
    _data = data ? std::move(data) : std::make_shared<Data>();
    GatherControllers();
    _moveToDestination = FindInChildren<IMoveToDestination>();
    for (const KnownController& known : _controllers) SortController(known.controller);
    SetLayerByRole();
    // A second pass, so that a controller's `Init` can already ask the character for its role and
    // its other controllers.
    for (const KnownController& known : _controllers) known.controller->Init(stage, this);
    UpdateResource();
}

void Character::GatherControllers() {
    // A pooled character starts each life as it started its first, which undoes ToCashier.
    for (const auto& [controller, isEnabled, isActive] : _controllers) {
        controller->SetEnabled(isEnabled);
        controller->gameObject().SetActive(isActive);
    }
    for (const auto& controller : FindAllInChildren<Controller>()) {
        // Known controllers are skipped so that their first-seen switches stay on record and are
        // not replaced by a later state.
        if (std::ranges::find(_controllers, controller, &KnownController::controller) != _controllers.end()) continue;
        _controllers.push_back({controller, controller->enabled(), controller->gameObject().isActiveSelf()});
    }
}

// Each controller fills at most one slot, and of two of the same kind the later one wins. Kinds
// not listed here still get the calls made through `_controllers`.
void Character::SortController(const Ref<Controller>& controller) {
    if (const auto manual = controller.As<ManualMoveController>()) {
        _manualMoveController = manual;
    } else if (const auto walker = controller.As<NavMeshMoveController>()) {
        _navMeshMoveController = walker;
    } else if (const auto staff = controller.As<StaffController>()) {
        _staffController = staff;
    } else if (const auto pickUp = controller.As<PickUpController>()) {
        _pickUpController = pickUp;
    } else if (const auto stack = controller.As<StackController>()) {
        _stackController = stack;
        stack->SetCustomStackCheck(&Character::CheckStackable);
        for (auto* event : {&stack->onStackEvent, &stack->onRemoveStackEvent}) {
            // Removed first because `Init` may run more than once; otherwise each life would add
            // another refresh per stack change.
            event->Remove(this);
            event->Add(this, &Character::UpdateResource);
        }
    }
}

void Character::SetLayerByRole() {
    if (!IsPlayer() && !IsStaff() && !IsCustomer()) return;
    const Layer layer = IsPlayer() ? Layer::Player : IsStaff() ? Layer::Staff : Layer::Customer;
    Utils::ChangeLayerWithChildren(gameObject(), LayerExtension::ToLayer(layer));
}

// Reaches disabled controllers as well, such as those that `ToCashier` switched off.
void Character::OnRemoveFromStage() {
    for (const KnownController& known : _controllers) known.controller->OnRemoveFromStage();
}

void Character::AddResource(int id, int amount) {
    AddAmount(_data->resourceWithAmounts, id, amount);
    UpdateResource();
}

void Character::ConsumeResource(int id, int amount) {
    const auto held = _data->resourceWithAmounts.TryGetValue(id);
    if (!held) return;
    // The subtraction is done in `long long` so that it cannot overflow `int`. Holding 30 and
    // consuming 50 gives -20, which is raised to 0.
    const int left = std::max(Math::Saturate(static_cast<long long>(*held) - amount), 0);
    _data->resourceWithAmounts.Set(id, left);
    if (id == Const::MoneyResourceID && left == 0) _stage->OnPlayerMoneyEmpty();
    UpdateResource();
}

bool Character::TryConsumeResource(int id, int amount) {
    const auto held = _data->resourceWithAmounts.TryGetValue(id);
    if (!held || *held < amount) return false;
    // An amount spent down to 0 keeps its entry, so a later request for 0 of that id still
    // succeeds.
    _data->resourceWithAmounts.Set(id, Math::Saturate(static_cast<long long>(*held) - amount));
    UpdateResource();
    return true;
}

void Character::UpdateResource() { _stage->UpdateResource(*this); }

std::span<const Ref<IResource>> Character::GetStackedResources() const {
    return _stackController ? _stackController->GetResources() : std::span<const Ref<IResource>>();
}

// False leaves the item untouched, which includes every id that has no entry in
// `_pickUpHandlerTypes`.
bool Character::HandlePickUp(PickUpController& pickUpper, PickableObject& pickableObject) {
    const auto item = pickableObject.Find<ResourceObject>();
    if (!item || _pickUpHandlerTypes.TryGetValue(item->id()) != PickUpHandlerType::Collect) return false;

    item->Freeze();
    if (const auto stackable = item->TryGetStackableObject(); stackable && stackable->isStacked()) {
        // Taken off its old stack before it flies, or that stack would go on counting it.
        stackable->stacker()->Remove(*stackable);
    }
    // Counted as incoming until the flight ends, when the same unit moves into the wallet.
    AddAmount(_incomingResources, item->id(), 1);
    pickableObject.OnPickUp(pickUpper);
    // The end point is fixed at the start, so the item does not follow a character that walks on
    // during the 0.1 seconds.
    Tween::Move(item->transform(), transform().position() + ChestOffset, 0.1f)
        .SetEase(Ease::InQuad)
        .OnComplete([self = Ref(this), item] {
            // The character may be gone by the time the item lands; the item is hidden either way.
            if (self) {
                AddAmount(self->_incomingResources, item->id(), -1);
                self->AddResource(item->id(), 1);
            }
            item->gameObject().SetActive(false);
        });
    return true;
}

// Comparing with the bottom item is enough, as this check keeps the rest of the stack the same. An
// empty stack, or an item without a resource object on either side, passes.
bool Character::CheckStackable(StackController& stackController, StackableObject& stackableObject) {
    const auto bottom = stackController.TryGetFirst();
    const auto carried = bottom ? bottom->TryGetResourceObject() : nullptr;
    const auto offered = stackableObject.TryGetResourceObject();
    return !carried || !offered || carried->id() == offered->id();
}

void Character::SetSpeed(float speed) {
    _originSpeed = speed;
    if (const auto mover = TryGetMoveController()) mover->SetSpeed(speed);
}

// Leaves `_originSpeed` alone, so boosts do not compound and `ResetSpeed` can undo them: at a base
// of 4, 150 percent gives 6 however often it is called.
void Character::SetTemporarySpeed(int ratioPercent) {
    if (const auto mover = TryGetMoveController())
        mover->SetSpeed(_originSpeed * static_cast<float>(ratioPercent) / 100);
}

void Character::SetCapacity(int capacity) {
    _originCapacity = capacity;
    if (_stackController) _stackController->SetMaxStack(capacity);
}

void Character::SetTemporaryCapacity(int ratioPercent) {
    // Rounds up, so a small stack still gains from a boost: 3 at 150 percent is 4.5 and becomes 5.
    const int capacity = Math::CeilToInt(SaturatingProduct(_originCapacity, ratioPercent) / 100.0);
    if (_stackController) _stackController->SetMaxStack(capacity);
}

void Character::SetSpeedEquipment(bool isEnabled) {
    for (const auto& equipment : _speedEquipment) equipment->SetActive(isEnabled);
}

void Character::SetCapacityEquipment(bool isEnabled) {
    for (const auto& equipment : _capacityEquipment) equipment->SetActive(isEnabled);
}

// The slots stay filled, so the role does not change. The next `Init` turns the controllers back
// on through `GatherControllers`.
void Character::ToCashier() {
    DisableController(_stackController);
    DisableController(_pickUpController);
    // Stopped while it is still enabled, before the next line switches it off.
    if (_navMeshMoveController) _navMeshMoveController->Stop(false);
    DisableController(_navMeshMoveController);
    DisableController(_manualMoveController);
    DisableController(_staffController);
}

void Character::DisableController(Ref<Controller> controller) {
    if (!controller) return;
    // A controller on a child takes its whole object with it. One on the character's own object is
    // only disabled, since deactivating that object would hide the character.
    if (&controller->gameObject() != &gameObject()) controller->gameObject().SetActive(false);
    controller->SetEnabled(false);
}

bool Character::IsMoving() const {
    const auto mover = TryGetMoveController();
    return mover && mover->IsMoving();
}

// The walker takes precedence if both are present, which also decides whose speed is set and whose
// movement `IsMoving` reports.
Ref<MoveController> Character::TryGetMoveController() const {
    if (_navMeshMoveController) return _navMeshMoveController;
    return _manualMoveController;
}

void Character::PlayAnimationState(std::string_view stateName) {
    if (_animator) _animator->Play(stateName);
}

void Character::CrossFadeAnimationState(std::string_view stateName, float normalizedTransitionDuration) {
    if (_animator) _animator->CrossFade(stateName, normalizedTransitionDuration);
}

void Character::SetAnimationBool(std::string_view paramName, bool value) {
    if (_animator) _animator->SetBool(paramName, value);
}

// Empty when the character has no animator, in which case the three setters above do nothing.
std::optional<AnimatorStateInfo> Character::TryGetCurrentAnimationStateInfo() const {
    return _animator ? std::optional(_animator->CurrentState()) : std::nullopt;
}

bool IsPlayersCollider(const Collider& collider) {
    const auto character = collider.Find<Character>();
    return character && character->IsPlayer();
}

} // namespace VavuroVero
