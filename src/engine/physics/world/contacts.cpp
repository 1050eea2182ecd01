/*
 * Turns a step's changed volumes into exit, enter and stay calls. Review lists a volume once;
 * Update works through the list, where Retest rechecks the pairs already touching and Discover
 * asks the index for new ones, then queues stays for lasting trigger overlaps. A touching pair is
 * held in the touches of both volumes, and a pair with a trigger is entered among the overlaps
 * too, so whatever ends a pair has to clear them all. Queued calls remember the life of each side,
 * which Forget raises, and Deliver passes over those no longer due.
 */
#include "engine/physics/world/contacts.h"

#include <algorithm>
#include <utility>

#include "engine/physics/attachment.h"
#include "engine/physics/world/actor.h"

namespace Engine {
namespace {

/// Solids count as touching within this gap: the solver keeps them a hair apart.
constexpr float CollisionGap = 0.01f;

bool HasTrigger(const Volume& a, const Volume& b) { return a.isTrigger || b.isTrigger; }

/// A trigger's calls carry no point, so its overlaps are tested in the quickest way.
std::optional<SurfacePoint> Test(const Volume& a, const Volume& b) {
    if (a.shape.isEmpty() || b.shape.isEmpty() || !a.Meets(b)) return {};
    if (HasTrigger(a, b)) return a.shape.Overlaps(b.shape) ? std::optional(SurfacePoint{}) : std::nullopt;
    return a.shape.Contact(b.shape, CollisionGap);
}

/// Whether a stay between the two reaches anyone: one that nobody listens for is not queued.
bool IsHeard(Volume& a, Volume& b, Behaviour::Stay stay) {
    // Keeps one bit per kind of stay on the volume, worked out again when the hearing version or
    // the volume's body is no longer the one the bits were made for.
    const auto mayHear = [stay](Volume& side) {
        const Body* body = side.actor ? &side.actor->body : nullptr;
        if (side.hearingVersion != Behaviour::hearingVersion() || side.hearingBody != body) {
            side.mayHearStays = 0;
            for (const auto each : {Behaviour::Stay::Trigger, Behaviour::Stay::Collision}) {
                if (MayHearStay(side.collider, body, each)) side.mayHearStays |= 1 << static_cast<int>(each);
            }
            side.hearingBody = body;
            side.hearingVersion = Behaviour::hearingVersion();
        }
        return (side.mayHearStays & 1 << static_cast<int>(stay)) != 0;
    };
    return mayHear(a) || mayHear(b);
}

bool AreTouching(const Volume& a, const Volume& b) {
    // The shorter list is enough, since a pair is entered on both sides: with 40 touches on a and
    // 2 on b, the sides swap and at most two entries are read.
    if (a.touches.size() > b.touches.size()) return AreTouching(b, a);
    return std::ranges::find(a.touches, &b) != a.touches.end();
}

} // namespace

void Contacts::Review(Volume& volume) {
    if (!std::exchange(volume.awaitsContacts, true)) _toReview.push_back(&volume);
}

void Contacts::Forget(Volume& volume) {
    if (std::exchange(volume.awaitsContacts, false)) std::erase(_toReview, &volume);
    // Makes the Sides already queued for this volume out of date: its behaviours get no more of
    // those calls, and others hear only of exits from it, while its collider is alive.
    ++volume.life;
    if (volume.touches.empty()) return;
    for (Volume* other : volume.touches) std::erase(other->touches, &volume);
    volume.touches.clear();
    DropOverlaps(volume, nullptr);
}

// With a null `other` all overlaps of the volume go. Either volume of a pair may have been filed
// as a, so both orders are matched.
void Contacts::DropOverlaps(const Volume& volume, const Volume* other) {
    const auto isOf = [&](const Overlap& overlap) {
        if (!other) return overlap.a == &volume || overlap.b == &volume;
        return (overlap.a == &volume && overlap.b == other) || (overlap.a == other && overlap.b == &volume);
    };
    std::erase_if(_overlaps, isOf);
    std::erase_if(_silentOverlaps, isOf);
}

void Contacts::Update(VolumeIndex& index, std::int64_t step) {
    _disturbed.clear();
    for (Volume* volume : _toReview) {
        volume->awaitsContacts = false;
        // When two touching volumes are both listed, the first tests the pair and the second skips
        // it by this mark; without it their calls would be queued twice.
        volume->checkedStep = step;
        // Old pairs come first, or the ones Discover adds would be tested again and get a stay in
        // the step of their enter. An emptied shape still passes through here, to have its exits
        // queued.
        Retest(*volume, step);
        if (!volume->shape.isEmpty()) Discover(*volume, index, step);
    }
    _toReview.clear();
    if (_silentVersion != Behaviour::hearingVersion()) {
        _silentVersion = Behaviour::hearingVersion();
        // Back among the others in the order they were found, whenever each fell silent.
        std::ranges::sort(_silentOverlaps, {}, &Overlap::serial);
        const auto middle = _overlaps.insert(_overlaps.end(), _silentOverlaps.begin(), _silentOverlaps.end());
        // Pairs are appended as found and erased in place, so _overlaps is already in serial order
        // and merging suffices: 0, 4 and 1, 3 give 0, 1, 3, 4.
        std::ranges::inplace_merge(_overlaps, middle, {}, &Overlap::serial);
        _silentOverlaps.clear();
    }
    // Trigger stays are queued even when neither volume has changed, while collision stays come
    // from Retest. A pair found in step 7 has its enter then and its first stay in step 8.
    std::erase_if(_overlaps, [&](const Overlap& overlap) {
        if (overlap.firstStep == step) return false;
        if (!IsHeard(*overlap.a, *overlap.b, Behaviour::Stay::Trigger)) {
            _silentOverlaps.push_back(overlap);
            return true;
        }
        _stays.push_back({Side(*overlap.a), Side(*overlap.b)});
        return false;
    });
}

void Contacts::Retest(Volume& volume, std::int64_t step) {
    std::erase_if(volume.touches, [&](Volume* other) {
        if (other->checkedStep == step) return false;
        // Comes before the test, so that a moving volume disturbs a sleeper even in the step that
        // parts them.
        Disturb(volume, *other, step);
        if (const auto contact = Test(volume, *other)) {
            if (!HasTrigger(volume, *other) && IsHeard(volume, *other, Behaviour::Stay::Collision))
                _stays.push_back({Side(volume), Side(*other), *contact});
            return false;
        }
        _exits.push_back({Side(volume), Side(*other)});
        // However slowly a support slips away, what lay on it must fall.
        const bool wasCarried =
            !HasTrigger(volume, *other) && other->shape.bounds().center.y > volume.shape.bounds().center.y;
        if (wasCarried && other->isDynamic()) _disturbed.push_back(other->actor);
        // The enclosing erase_if removes only this volume's entry; the other side's has to go
        // here.
        std::erase(other->touches, &volume);
        if (HasTrigger(volume, *other)) DropOverlaps(volume, other);
        return true;
    });
}

void Contacts::Discover(Volume& volume, VolumeIndex& index, std::int64_t step) {
    // The search box is grown by the gap, or a solid 0.008 away could be missed although Contact
    // would count it as touching.
    for (Volume* other : index.Find(Grown(volume.shape.bounds(), CollisionGap), volume.meets)) {
        if (other->checkedStep == step || AreTouching(volume, *other)) continue;
        const auto contact = Test(volume, *other);
        if (!contact) continue;
        volume.touches.push_back(other);
        other->touches.push_back(&volume);
        if (HasTrigger(volume, *other)) _overlaps.push_back({&volume, other, step, _nextSerial++});
        _enters.push_back({Side(volume), Side(*other), *contact});
        Disturb(volume, *other, step);
    }
}

void Contacts::Disturb(const Volume& by, const Volume& other, std::int64_t step) {
    if (HasTrigger(by, other)) return;
    // Tries the pair both ways round. A volume that is not dynamic counts as moving only in the
    // step its shape changed. A sleeper touched by several movers may be listed more than once.
    for (const auto& [mover, sleeper] : {std::pair(&by, &other), std::pair(&other, &by)}) {
        const bool moves = mover->isDynamic() ? mover->actor->disturbs() : mover->changedStep == step;
        if (moves && sleeper->isDynamic() && !sleeper->actor->isAwake) _disturbed.push_back(sleeper->actor);
    }
}

void Contacts::Deliver() {
    for (const auto& [phase, calls] :
         {std::pair(Phase::Exit, &_exits), std::pair(Phase::Enter, &_enters), std::pair(Phase::Stay, &_stays)}) {
        for (const Call& call : *calls) {
            Tell(phase, call.a, call.b, call.contact.point, call.contact.normal);
            // The contact's normal points from b towards a, so it is turned round here to point
            // towards the side being told.
            Tell(phase, call.b, call.a, call.contact.point, -call.contact.normal);
        }
        calls->clear();
    }
}

void Contacts::Tell(Phase phase, const Side& side, const Side& other, const Vector3& point, const Vector3& normal) {
    Collider& visitor = other.volume->collider;
    // An exit has happened even if an earlier call has since switched the visitor off.
    const auto isDue = [&] {
        return side.isCurrent() && (phase == Phase::Exit ? visitor.isAlive() : other.isCurrent());
    };
    if (!isDue()) return;
    const bool hasTrigger = HasTrigger(*side.volume, *other.volume);
    const Actor* actor = side.volume->actor;
    TellBehaviours(side.volume->collider, actor ? &actor->body : nullptr, [&](Behaviour& behaviour) {
        // Asked again for each behaviour, since the one before may have taken either volume out of
        // the world.
        if (!isDue()) return;
        if (hasTrigger) {
            switch (phase) {
                case Phase::Enter: return behaviour.OnTriggerEnter(visitor);
                case Phase::Stay: return behaviour.OnTriggerStay(visitor);
                case Phase::Exit: return behaviour.OnTriggerExit(visitor);
            }
        }
        const Collision collision{&visitor, point, normal};
        switch (phase) {
            case Phase::Enter: return behaviour.OnCollisionEnter(collision);
            case Phase::Stay: return behaviour.OnCollisionStay(collision);
            case Phase::Exit: return behaviour.OnCollisionExit(collision);
        }
    });
}

} // namespace Engine
