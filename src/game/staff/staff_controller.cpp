#include "game/staff/staff_controller.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_trash.h"
#include "game/characters/character.h"
#include "game/characters/nav_mesh_move_controller.h"
#include "game/characters/pick_up_controller.h"
#include "game/resources/resource_provider.h"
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
    _resourceProvider = character->FindInChildren<ResourceProvider>();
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
    // It takes no more than it can hand on: what waited on its stack at a full counter would tie its hands.
    const bool isEnough = std::ssize(_stackController->GetReservedStacks()) >= RoomFor(_destinationResourceId);
    if (_timer > 0 && !_stackController->IsMaxStack() && !isEnough && (!offered || offered->HasStack())) return;
    if (_pickUpController) _pickUpController->SetPickUpIds(std::vector{NoResource});
    // Items that are still in the air decide where it goes next, so they land first.
    if (std::ssize(_stackController->GetReservedStacks()) > _stackController->Count()) return;
    if (!TryStartCarry()) StartIdle();
}

void StaffController::UpdateCarry() {
    if (_isPuttingBack) return UpdatePutBack();
    // It hands on only its job's items, so the carry is over once they are gone.
    const int load = jobLoad();
    if (std::exchange(_loadCount, load) > load) _timer = _carryPatience;
    if (load == 0) return StartIdle();
    if (_timer <= 0) GiveUpCarry();
}

void StaffController::UpdatePutBack() {
    if (jobLoad() == 0) return StartIdle();
    if (_timer > 0) return;
    if (!_hasArrived) return GiveUpCarry();
    // One item a tick, as a hand-over goes.
    _timer = _character->stackInterval();
    const auto top = _stackController->TryGetLast();
    const auto item = top ? top->TryGetResourceObject() : nullptr;
    const auto source = _destinationBuilding.As<IStaffTakeResource>();
    if (!item || !source) return GiveUpCarry();
    _stackController->Remove(*top);
    if (source->TryTakeBack(*item)) return;
    _stackController->TryStack(*item, Capacity::Ignore);
    GiveUpCarry();
}

void StaffController::GiveUpCarry() {
    ShowLog("GiveUpCarry => ", _destinationBuilding->name());
    StartIdle();
    SetDestination(nullptr, NoResource);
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
    // A job may end anywhere in a receiver's area, even at somebody's back: it does not wait there.
    const Vector3 here = transform().position();
    const Vector3 aside = FreePlaceNear(here, [](const Vector3&) { return true; });
    if (glm::length(Math::Flattened(aside - here)) < 0.01f) return;
    _navMeshMoveController->SetDestinationWithOptimize(aside, here);
    _navMeshMoveController->StartMove(nullptr, 0.1f);
}

void StaffController::SearchJob() {
    if (_stackController->HasStack() && TryStartCarry()) return;
    // A load whose carry it gave up, or that it picked before anybody needed it, goes once there is room for it:
    // with its hands full it would never pick up more of it, which is what would send it there otherwise.
    const auto ids = _stackController->GetResourceIds();
    if (!ids.empty() && ids.front() != _destinationResourceId && RoomFor(ids.front()) > 0) {
        _destinationResourceId = ids.front();
        if (TryStartCarry()) return;
    }

    // What it still holds waits on its stack while it does other work.
    SetDestination(nullptr, NoResource);
    bool isHeldUp = false;
    for (const auto& building : Candidates()) {
        if (Job offer{}; PickOffer(*building, offer)) {
            // A stack holds one kind of item.
            if (HasHandsFreeFor(offer.resourceId)) return Start(ActionState::Pick, *building, offer);
            isHeldUp = true;
        }
        if (TryStartOperate(*building)) return;
    }
    // Nobody has room for what it holds, and holding it keeps it from work that would make room, such as a table to
    // clean before the counter can sell: it puts the load back where such items wait.
    if (isHeldUp && !ids.empty() && TryStartPutBack(ids.front())) return;
    _actionState = ActionState::Sleep;
    _timer = _sleepTime;
}

bool StaffController::PickOffer(Building& building, Job& offer) const {
    // Items that no building has room for would only wait on its stack.
    const auto* source = dynamic_cast<IStaffTakeResource*>(&building);
    const int offered = source ? source->takableResourceId() : NoResource;
    if (source && source->CanTake() && MayTake(offered) && RoomFor(offered) > 0) {
        offer = {offered, source->GetDesitination()};
        return true;
    }
    const auto* table = dynamic_cast<ResourceConsumeBuilding*>(&building);
    const auto garbageId = table && May(AvailibleAction::CarryGarbage) ? table->firstGarbageId() : std::nullopt;
    if (!garbageId || !table->IsStackResource(*garbageId)) return false;
    offer = {*garbageId, building.transform().position()};
    return true;
}

bool StaffController::TryStartPutBack(int resourceId) {
    for (const auto& building : Candidates()) {
        const auto source = building.As<IStaffTakeResource>();
        if (!source || source->takableResourceId() != resourceId) continue;
        Start(ActionState::Carry, *building, {resourceId, source->GetDesitination()}, true);
        return true;
    }
    return false;
}

bool StaffController::TryStartOperate(Building& building) {
    const auto* job = May(AvailibleAction::Operate) ? dynamic_cast<IStaffOperate*>(&building) : nullptr;
    if (!job || !job->ShouldOperate(*_character) || job->ShouldAbortOperation()) return false;
    Start(ActionState::Operate, building, {NoResource, job->GetDesitination()});
    return true;
}

bool StaffController::TryStartCarry() {
    if (jobLoad() == 0) return false;
    const int id = _destinationResourceId;
    const bool isGarbage = Const::GetResourceType(id) == Const::ResourceType::Garbage;
    for (const auto& building : Candidates()) {
        if (const auto needy = building.As<IResourceRequire>()) {
            if (!needy->IsRequired(id)) continue;
            Start(ActionState::Carry, *building, {id, needy->GetDestination()});
            return true;
        }
        const auto trash = building.As<ResourceTrash>();
        if (isGarbage && trash && std::ranges::count(trash->trashResourceIds(), id) > 0) {
            Start(ActionState::Carry, *building, {id, building->transform().position()});
            return true;
        }
    }
    return false;
}

void StaffController::Start(ActionState state, Building& building, const Job& job, bool isPuttingBack) {
    SetDestination(building, job.resourceId);
    _isPuttingBack = isPuttingBack;
    // On the way it picks up no more than it set off with, which the receiver may have no room for.
    if (state == ActionState::Carry && _pickUpController) _pickUpController->SetPickUpIds(std::vector{NoResource});
    _place = FreePlace(state, building, job.point);
    _navMeshMoveController->SetDestinationWithOptimize(_place, transform().position());
    const std::string step = fmt::format("Start{}", EnumName(state));
    ShowLog(step + " => ", building.name());

    _actionState = state;
    _timer = _walkPatience;
    _loadCount = jobLoad();
    _hasArrived = false;
    _navMeshMoveController->Stop(true);
    const auto onArrive = [this, step](IMoveToDestination&) {
        ShowLog("Move Complete: ", step);
        _hasArrived = true;
        _timer = _actionState == ActionState::Pick ? _timeOut : _isPuttingBack ? 0 : _carryPatience;
    };
    _navMeshMoveController->StartMove(onArrive, state == ActionState::Operate ? 1 : 2);
}

Vector3 StaffController::standingPlace() const {
    const bool isAtWork =
        _actionState == ActionState::Pick || _actionState == ActionState::Carry || _actionState == ActionState::Operate;
    return isAtWork ? _place : transform().position();
}

Vector3 StaffController::FreePlace(ActionState state, const Building& building, const Vector3& point) const {
    // An operator stands in the work area, where nobody else is let in.
    if (state == ActionState::Operate) return point;
    // A carrier hands on from within the receiver's area; a picker reaches across to the pile.
    const auto area = building.Find<Collider>();
    const bool isHandOver = state == ActionState::Carry && !_isPuttingBack && area && area->isTrigger();
    return FreePlaceNear(Navigation::SamplePosition(point, 2).value_or(point), [&](const Vector3& place) {
        if (!isHandOver) return glm::length(Math::Flattened(place - point)) <= _pickReach;
        return glm::length(Math::Flattened(area->bounds().ClosestPoint(place) - place)) < 0.1f;
    });
}

Vector3 StaffController::FreePlaceNear(const Vector3& origin,
                                       const std::function<bool(const Vector3&)>& canWorkFrom) const {
    std::vector<Vector3> taken;
    for (const auto& other : _stage->characters()) {
        if (other == _character || !other->gameObject().isActiveInHierarchy() || other->IsCustomer()) continue;
        const auto staff = other->TryGetStaffController();
        taken.push_back(staff ? staff->standingPlace() : other->transform().position());
    }
    const auto isFree = [&](const Vector3& place) {
        return std::ranges::none_of(
            taken, [&](const Vector3& other) { return glm::length(Math::Flattened(other - place)) < _spacing; });
    };
    if (isFree(origin)) return origin;
    // Rings of places around it, nearest first.
    constexpr int PerRing = 12;
    for (const int ring : {1, 2}) {
        for (int k = 0; k < PerRing; ++k) {
            const float angle = 2 * Math::Pi * static_cast<float>(k) / PerRing;
            const Vector3 around = origin + Vector3(std::sin(angle), 0, std::cos(angle)) * (_spacing * ring);
            const auto place = Navigation::SamplePosition(around, 0.05f);
            if (place && canWorkFrom(*place) && isFree(*place)) return *place;
        }
    }
    return origin;
}

void StaffController::SetDestination(Ref<Building> building, int resourceId) {
    _destinationBuilding = building;
    _destinationResourceId = resourceId;
    if (_pickUpController) _pickUpController->SetPickUpIds(std::vector{resourceId});
    // It hands on its job's items, and only to the job's building: a trash can on the way would swallow goods too.
    if (_resourceProvider) _resourceProvider->KeepTo(building ? &building->transform() : nullptr, resourceId);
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

int StaffController::LoadOf(int resourceId) const {
    return static_cast<int>(std::ranges::count(_stackController->GetResources(), resourceId,
                                               [](const Ref<IResource>& resource) { return resource->id(); }));
}

bool StaffController::HasHandsFreeFor(int resourceId) const {
    const auto load = _stackController->GetResources();
    return !_stackController->IsMaxStack() && (load.empty() || load.front()->id() == resourceId);
}

int StaffController::RoomFor(int resourceId) const {
    const bool isGarbage = Const::GetResourceType(resourceId) == Const::ResourceType::Garbage;
    int room = 0;
    // The greatest room of all, in any order: it is asked in every frame of a pick, so it neither sorts nor draws.
    for (const Stage::BuildingRoles& roles : _stage->buildingRoles()) {
        if (!roles.building || !roles.building->gameObject().isActiveInHierarchy()) continue;
        if (roles.needy && roles.receiver && roles.receiver->CanReceive(resourceId))
            room = std::max(room, roles.needy->GetRoomFor(resourceId));
        if (isGarbage && roles.trash && std::ranges::count(roles.trash->trashResourceIds(), resourceId) > 0)
            return INT_MAX;
    }
    return room;
}

} // namespace VavuroVero
