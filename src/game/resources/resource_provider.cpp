/*
 * Moves units from a character's keepers to one receiver at a time. Entering an area opens its
 * receiver and sets the countdown; each step inside then runs TrySend, which sends at most one
 * item or one batch once the countdown has run out. The old receiver is closed before another is
 * opened, and leaving its area or being kept from it closes it too.
 */
#include "game/resources/resource_provider.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/characters/character.h"
#include "game/resources/resource_object.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void ResourceProvider::Describe(Fields<ResourceProvider>& fields) {
    fields.Add("_provideDelay", &ResourceProvider::_provideDelay);
}

void ResourceProvider::OnCreate() { Find<Collider>()->SetTrigger(true); }

void ResourceProvider::Init(Stage& stage, Ref<Character> character) {
    Controller::Init(stage, character);
    if (!character) return;
    _resourceKeepers = character->FindAllInChildren<IResourceKeeper>(Include::Inactive);
    _resourceWithAmountKeepers = character->FindAllInChildren<IResourceWithAmountKeeper>(Include::Inactive);
}

void ResourceProvider::OnTriggerEnter(Collider& other) {
    const auto receiver = other.Find<IResourceReceiver>();
    if (!receiver || IsKeptFrom(*receiver)) return;
    if (_resourceReceiver) _resourceReceiver->Close(*this);
    _resourceReceiver = receiver;
    _receiverArea = other;
    _remainNextProvideTime = receiver->Open(*this) + _provideDelay;
    const auto amount = receiver.As<IReceivableResourceAmount>();
    _receivableAmount = amount ? amount->GetReceivableAmount() : -1;
    _provideCount = 0;
    _startTime = Time::time();
}

void ResourceProvider::OnTriggerStay(Collider& other) {
    // No exit comes from an area switched off, nor any enter from one that it stood in already when it left another
    // or when it was kept to this one: whatever area it stands in is taken while it has no receiver that is on.
    if (!IsCurrentReceiver(other) && !HasReceiverOn()) OnTriggerEnter(other);
    // Tested anew rather than in an else, so that a receiver taken just now gets its first attempt
    // in the same step.
    if (IsCurrentReceiver(other)) TrySend();
}

void ResourceProvider::OnTriggerExit(Collider& other) {
    if (IsCurrentReceiver(other)) CloseReceiver();
}

bool ResourceProvider::IsCurrentReceiver(const Collider& other) const {
    return _resourceReceiver && &_resourceReceiver->transform() == &other.transform();
}

bool ResourceProvider::HasReceiverOn() const {
    return _resourceReceiver && _receiverArea && _receiverArea->isRunning();
}

// Needs a current receiver. The fields are emptied before Close is called, so a call that comes
// back from it finds no receiver.
void ResourceProvider::CloseReceiver() {
    _receiverArea = nullptr;
    std::exchange(_resourceReceiver, nullptr)->Close(*this);
    _provideCount = 0;
}

void ResourceProvider::KeepTo(Ref<Transform> receiver, int resourceId) {
    _isKept = true;
    _keptTo = receiver;
    _keptId = resourceId;
    if (_resourceReceiver && IsKeptFrom(*_resourceReceiver)) CloseReceiver();
}

bool ResourceProvider::IsKeptFrom(const IResourceReceiver& receiver) const {
    return _isKept && (!_keptTo || &receiver.transform() != &*_keptTo);
}

bool ResourceProvider::TrySend() {
    if (!_resourceReceiver) return false;
    IResourceReceiver& receiver = *_resourceReceiver;
    const float step = Time::deltaTime();

    constexpr float StandingSpeed = 0.25f;
    // The position is stored even when the step is refused, so the speed is that of one step: with
    // steps of 0.02 s, a move of more than 0.005 m counts as walking and holds the countdown.
    const Vector3 previous = std::exchange(_beforePosition, giverPosition());
    if (receiver.IsNeedStopWhenProvide() && glm::distance(previous, _beforePosition) > StandingSpeed * step)
        return false;

    if (_remainNextProvideTime > 0) {
        // A payment starts slowly and gathers pace.
        const auto inside = static_cast<float>(Time::time() - _startTime);
        // The rate is 0.2 on entry, 1.2 after one second and 4.2 after two. A receiver that gave
        // no amount on entry, or gave 0, is counted down in plain time.
        _remainNextProvideTime -= _receivableAmount > 0 ? step * (inside * inside + 0.2f) : step;
        return false;
    }
    // Set before the attempt, so that a failed one waits a full interval too; it also raises the
    // count that sizes the batches.
    _remainNextProvideTime = _character ? _character->stackInterval() : 0.1f;
    ++_provideCount;

    if (TrySendItem(receiver)) return true;
    for (const auto& keeper : _resourceWithAmountKeepers) {
        for (const auto [id, held] : keeper->GetResourcesWithAmount()) {
            if ((!_isKept || id == _keptId) && TrySendBatch(receiver, *keeper, id, held)) return true;
        }
    }
    return false;
}

bool ResourceProvider::TrySendItem(IResourceReceiver& receiver) {
    for (const auto& keeper : _resourceKeepers) {
        for (const auto& carried : keeper->GetResources()) {
            IResource& resource = *carried;
            if ((_isKept && resource.id() != _keptId) || !receiver.CanReceive(resource.id())) continue;
            // The span of items is valid only until the keeper changes, so the loops must not go
            // on after this: the method returns with one item sent.
            keeper->Consume(resource);
            receiver.Receive(resource.id());
            receiver.TryPlayReceiveAnimation(resource, *this);
            return true;
        }
    }
    return false;
}

bool ResourceProvider::TrySendBatch(IResourceReceiver& receiver, IResourceWithAmountKeeper& keeper, int id, int held) {
    // Grows by one with every ten attempts, or is a twentieth of what the receiver wanted on entry
    // if that is more: on attempt 25 with 200 wanted, the larger of 3 and 10 is 10, but a keeper
    // that holds 4 sends 4.
    const int batch = std::min(held, std::max(_provideCount / 10 + 1, _receivableAmount / 20));
    int sent = 0;
    // Asked again before each unit, as the one before may have taken the last place.
    for (; sent < batch && receiver.CanReceive(id); ++sent) {
        keeper.ConsumeResource(id, 1);
        receiver.Receive(id);
    }
    if (sent == 0) return false;

    // Only the last unit is seen to fly.
    ResourceInstance unit(id);
    // Of five units sent, four are completed here and the fifth by its flight, or at once when the
    // stage gives no item to fly.
    for (int i = 1; i < sent; ++i) receiver.CompleteReceive(unit);
    if (const auto item = _stage->GetResourceObject(id)) {
        item->Freeze();
        item->transform().SetPosition(giverPosition() + Character::ChestOffset);
        receiver.TryPlayReceiveAnimation(*item, *this);
    } else {
        receiver.CompleteReceive(unit);
    }
    return true;
}

Vector3 ResourceProvider::giverPosition() const {
    return (_character ? _character->transform() : transform()).position();
}

} // namespace VavuroVero
