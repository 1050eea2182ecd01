#include "game/staff/staff_controller.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_trash.h"
#include "game/characters/character.h"
#include "game/characters/nav_mesh_move_controller.h"
#include "game/characters/pick_up_controller.h"
#include "game/resources/stack_controller.h"
#include "game/staff/jobs.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr int NoResource = -1;

} // namespace

void StaffController::Describe(Fields<StaffController>& fields) {
    fields.Add("_availibleAction", &StaffController::_availibleAction);
    fields.Add("_setRandomTarget", &StaffController::_setRandomTarget);
    fields.Add("_showActionLog", &StaffController::_showActionLog);
}

void StaffController::Init(Stage& stage, Ref<Character> character) {
    Controller::Init(stage, character);
    if (_availibleAction == AvailibleAction{}) return;
    _navMeshMoveController = character->TryGetNavMeshMoveController();
    if (!_navMeshMoveController) Log::Error("StaffController needs AutomaticMoveController");
    _stackController = character->TryGetStackController();
    if (!_stackController) Log::Error("StaffController needs StackController");
    _pickUpController = FindInChildren<PickUpController>();
    if (_navMeshMoveController) StartIdle();
}

void StaffController::SetParameter(float speed, int capacity) {
    _character->SetSpeed(speed);
    _character->SetCapacity(capacity);
}

void StaffController::SetMovePriority(int priority) {
    if (_navMeshMoveController) _navMeshMoveController->SetPriority(priority);
}

void StaffController::ShowLog(std::string_view text, std::string_view subject) const {
    if (_showActionLog) Log::Info(" {}{}\nby: {}", text, subject, name());
}

void StaffController::OnUpdate() {
    if (!_navMeshMoveController || !_stackController) return;
    _timer -= Time::deltaTime();
    switch (_actionState) {
        case ActionState::Idle:
            if (_timer <= 0) SearchJob();
            return;
        case ActionState::Sleep:
            if (_timer <= 0) StartIdle();
            return;
        case ActionState::Pick: FaceDestination(); return UpdatePick();
        case ActionState::Carry: FaceDestination(); return UpdateCarry();
        case ActionState::Operate:
            FaceDestination();
            if (_destinationBuilding.As<IStaffOperate>()->ShouldAbortOperation()) StartIdle();
            return;
    }
}

void StaffController::UpdatePick() {
    const auto offered = _destinationBuilding->TryGetStackController();
    if (_timer > 0 && !_stackController->IsMaxStack() && (!offered || offered->HasStack())) return;
    // Items that are still in the air decide where it goes next, so they land first.
    if (std::ssize(_stackController->GetReservedStacks()) > _stackController->Count()) return;
    if (!TryStartCarry()) StartIdle();
}

void StaffController::UpdateCarry() {
    if (std::exchange(_loadCount, _stackController->Count()) != _loadCount) _timer = _carryPatience;
    if (_stackController->HasStack() && _timer > 0) return;
    _hasGivenUp = _stackController->HasStack();
    StartIdle();
}

void StaffController::FaceDestination() {
    // The first step of a half-second turn, begun afresh in every frame.
    Transform& body = _navMeshMoveController->transform();
    const Vector3 direction = Math::Flattened(_destinationBuilding->transform().position() - body.position());
    if (Math::Normalized(direction) == Vector3()) return;
    const float share = Tween::Evaluate(Ease::OutQuad, Time::deltaTime() / 0.5f);
    body.SetRotation(Math::Slerp(body.rotation(), Math::LookRotation(direction), share));
}

void StaffController::StartIdle() {
    ShowLog("StartIdle from: ", _destinationBuilding ? std::string_view(_destinationBuilding->name()) : "");
    _actionState = ActionState::Idle;
    _timer = _idleTime;
    _navMeshMoveController->Stop(true);
}

void StaffController::SearchJob() {
    const bool hasStarted = TryStartCarry();
    const bool hasGivenUp = std::exchange(_hasGivenUp, false);
    if (hasStarted) return;

    SetDestination(nullptr, NoResource);
    for (const auto& building : Candidates()) {
        if ((!loadId() && TryStartPick(*building)) || TryStartOperate(*building)) return;
    }
    // Staff who all hold what nobody can take would never clear the tables that keep the counter from selling.
    if (hasGivenUp && TryStartDiscard()) return;
    _actionState = ActionState::Sleep;
    _timer = _sleepTime;
}

bool StaffController::TryStartPick(Building& building) {
    const auto* source = dynamic_cast<IStaffTakeResource*>(&building);
    if (source && source->CanTake() && MayTake(source->takableResourceId())) {
        Start(ActionState::Pick, building, source->takableResourceId(), source->GetDesitination());
        return true;
    }
    const auto* table = dynamic_cast<ResourceConsumeBuilding*>(&building);
    const auto garbageId = table && May(AvailibleAction::CarryGarbage) ? table->firstGarbageId() : std::nullopt;
    if (!garbageId || !table->IsStackResource(*garbageId)) return false;
    Start(ActionState::Pick, building, *garbageId, building.transform().position());
    return true;
}

bool StaffController::TryStartOperate(Building& building) {
    const auto* job = May(AvailibleAction::Operate) ? dynamic_cast<IStaffOperate*>(&building) : nullptr;
    if (!job || !job->ShouldOperate(*_character) || job->ShouldAbortOperation()) return false;
    Start(ActionState::Operate, building, NoResource, job->GetDesitination());
    return true;
}

bool StaffController::TryStartCarry() {
    const auto id = loadId();
    if (!id) return false;
    const bool isGarbage = Const::GetResourceType(*id) == Const::ResourceType::Garbage;
    for (const auto& building : Candidates()) {
        const auto receiver = building.As<IResourceReceiver>();
        if (const auto needy = building.As<IResourceRequire>()) {
            if (!needy->IsRequired(*id) || (_hasGivenUp && receiver && !receiver->CanReceive(*id))) continue;
            Start(ActionState::Carry, *building, *id, needy->GetDestination());
            return true;
        }
        if (isGarbage && building.As<ResourceTrash>() && receiver->CanReceive(*id)) {
            Start(ActionState::Carry, *building, *id, building->transform().position());
            return true;
        }
    }
    return false;
}

bool StaffController::TryStartDiscard() {
    const auto id = loadId();
    for (const auto& building : Candidates()) {
        const auto trash = building.As<ResourceTrash>();
        if (!id || !trash || !trash->CanReceive(*id)) continue;
        Start(ActionState::Carry, *trash, *id, trash->transform().position());
        return true;
    }
    return false;
}

void StaffController::Start(ActionState state, Building& building, int resourceId, const Vector3& point) {
    SetDestination(building, resourceId);
    _navMeshMoveController->SetDestinationWithOptimize(point, transform().position());
    const std::string step = fmt::format("Start{}", EnumName(state));
    ShowLog(step + " => ", building.name());

    _actionState = state;
    _timer = _walkPatience;
    _loadCount = _stackController->Count();
    _navMeshMoveController->Stop(true);
    const auto onArrive = [this, step](IMoveToDestination&) {
        ShowLog("Move Complete: ", step);
        _timer = _actionState == ActionState::Pick ? _timeOut : _carryPatience;
    };
    _navMeshMoveController->StartMove(onArrive, state == ActionState::Operate ? 1 : 2);
}

void StaffController::SetDestination(Ref<Building> building, int resourceId) {
    _destinationBuilding = building;
    if (_pickUpController) _pickUpController->SetPickUpIds(std::vector{resourceId});
}

bool StaffController::May(AvailibleAction action) const { return HasFlag(_availibleAction, action); }

bool StaffController::MayTake(int resourceId) const {
    switch (Const::GetResourceType(resourceId)) {
        case Const::ResourceType::Material: return May(AvailibleAction::CarryMaterial);
        case Const::ResourceType::Product: return May(AvailibleAction::CarryProduct);
        default: return true;
    }
}

std::vector<Ref<Building>> StaffController::Candidates() const {
    if (_setRandomTarget) return _stage->GetBuildingsRandom();
    return _stage->GetBuildingsByClosestDistance(transform().position(), Math::Infinity);
}

std::optional<int> StaffController::loadId() const {
    const auto load = _stackController->GetResources();
    return load.empty() ? std::nullopt : std::optional(load.front()->id());
}

} // namespace VavuroVero
