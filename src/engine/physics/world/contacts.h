#pragma once

#include <span>
#include <vector>

#include "engine/physics/world/volume_index.h"

namespace Engine {

/// Knows which volumes touch, and makes the trigger and collision calls. A pair is tested again only when one of
/// its sides has changed, so whatever rests costs nothing.
class Contacts {
public:
    /// Has the volume's contacts found again by the next Update.
    void Review(Volume& volume);
    /// Drops the volume's contacts without any call.
    void Forget(Volume& volume);

    /// Finds the step's contacts and queues their calls.
    void Update(VolumeIndex& index, std::int64_t step);
    /// The sleeping actors that the last Update found touched by something that moves.
    std::span<Actor* const> disturbed() const { return _disturbed; }
    /// Makes the queued calls: exits, then enters, then stays. They may do anything to the world.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        explicit Side(Volume& of) : volume(&of), life(of.life) {}
        bool isCurrent() const { return volume->life == life; }

        Volume* volume;
        std::uint32_t life;
    };

    struct Call {
        Side a;
        Side b;
        /// On b, for a collision.
        SurfacePoint contact;
    };

    struct Overlap {
        Volume* a;
        Volume* b;
        std::int64_t firstStep;
        /// Counts up with each pair found, so that the order of finding can be restored.
        std::uint64_t serial;
    };

    void Retest(Volume& volume, std::int64_t step);
    void DropOverlaps(const Volume& volume, const Volume* other);
    void Discover(Volume& volume, VolumeIndex& index, std::int64_t step);
    void Disturb(const Volume& by, const Volume& other, std::int64_t step);
    static void Tell(Phase phase, const Side& side, const Side& other, const Vector3& point, const Vector3& normal);

    std::vector<Volume*> _toReview;
    /// The pairs with a trigger in them, oldest first; those whose stays nobody hears wait apart, costing nothing,
    /// until a class or a component changes what may be heard.
    std::vector<Overlap> _overlaps;
    std::vector<Overlap> _silentOverlaps;
    std::uint64_t _silentVersion = 0;
    std::uint64_t _nextSerial = 0;
    std::vector<Actor*> _disturbed;
    std::vector<Call> _exits;
    std::vector<Call> _enters;
    std::vector<Call> _stays;
};

} // namespace Engine
