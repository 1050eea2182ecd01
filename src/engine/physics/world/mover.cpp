/*
 * Works out displacements that keep a dynamic body out of solids that are not dynamic, by testing
 * its shapes at trial offsets without moving anything. Gather has to run before the helpers, as it
 * fills the pairs, free axes and thickness they read, and Slide and PushClear set the step that
 * the checks for recent changes compare with. Slide advances by strides, PushClear tries a push
 * and then a search around the body, and LimitFlight casts rays from the middle of each shape.
 */
#include "engine/physics/world/mover.h"

#include <algorithm>

#include "engine/physics/world/actor.h"

namespace Engine {
namespace {

/// An overlap this shallow is left alone, so that the solver keeps its contact.
constexpr float Slop = 0.002f;
/// Deeper than this, a body is not merely leaning on something.
constexpr float StuckDepth = 0.02f;
constexpr int PushPasses = 6;
constexpr int MaxSlideSteps = 2000;
constexpr float EscapeRange = 8;
constexpr int EscapeDirections = 16;
/// A change is recent for this many steps: a sleeper takes one to wake.
constexpr int RecentSteps = 3;

bool IsUpright(const Actor& actor) { return actor.body.freezeRotation.x && actor.body.freezeRotation.z; }

} // namespace

void Mover::Gather(const Actor& actor, const Vector3& move, float margin) {
    _pairs.clear();
    _freeAxes = FreeAxes(actor.body.freezePosition);
    _isUpright = IsUpright(actor);
    _thickness = Math::Infinity;
    for (const Volume* own : actor.volumes) {
        if (!own->isSolid()) continue;
        // The thinnest solid volume sets the scale, being the first that could slip through a
        // surface.
        _thickness = std::min(_thickness, own->shape.thickness());
        for (const Volume* other : _index.Find(Grown(Swept(own->shape.bounds(), move), margin), own->meets)) {
            if (!other->isDynamic() && own->Blocks(*other)) _pairs.push_back({&own->shape, other});
        }
    }
}

// In step 10, changes made in steps 8, 9 and 10 are recent and one from step 7 is not.
bool Mover::IsNewcomer(const Volume& obstacle) const { return obstacle.changedStep > _step - RecentSteps; }

bool Mover::IsGrowing(const Volume& obstacle) const {
    // A negative resizedStep is ruled out by itself, because in the first steps _step -
    // RecentSteps is negative too and would let it pass.
    return _isUpright && obstacle.resizedStep >= 0 && obstacle.resizedStep > _step - RecentSteps;
}

Vector3 Mover::PushOut(Vector3 offset) const {
    // Leaving one obstacle may push the body into another, so the pairs are gone through again
    // until a whole pass changes nothing or the passes run out.
    for (int pass = 0; pass < PushPasses; ++pass) {
        const Vector3 before = offset;
        for (const auto& [own, obstacle] : _pairs) {
            const auto contact = own->Contact(obstacle->shape, -Slop, offset);
            if (!contact) continue;
            // What grows underfoot must not lift a character onto its roof.
            const Vector3 way = (IsGrowing(*obstacle) ? Math::Flattened(contact->normal) : contact->normal) * _freeAxes;
            const float gain = Math::SqrLength(way);
            // Dividing by gain makes up for the part of the normal lost to frozen axes. At depth
            // 0.01 with normal (0.8, 0.6, 0) and y frozen, gain is 0.64 and x moves 0.01125, which
            // is 0.009 along the normal and leaves half of Slop. A small gain would call for a
            // huge push, and zero for a division by zero.
            if (gain > 0.1f) offset += way * (-contact->distance - Slop / 2) / gain;
        }
        if (offset == before) break;
    }
    return offset;
}

float Mover::DepthAt(const Vector3& offset) const {
    float deepest = 0;
    for (const auto& [own, obstacle] : _pairs) {
        const auto contact = own->Contact(obstacle->shape, 0, offset);
        if (!contact) continue;
        // Ground is a surface within about 20 degrees of level, sunk into by less than half the
        // thickness; anything deeper counts like a wall.
        const bool isGround = contact->normal.y > 0.94f && -contact->distance < _thickness / 2 && !IsGrowing(*obstacle);
        if (!isGround) deepest = std::max(deepest, -contact->distance);
    }
    return deepest;
}

Vector3 Mover::Slide(const Actor& actor, const Vector3& move, std::int64_t step) {
    _step = step;
    const Vector3 allowed = move * FreeAxes(actor.body.freezePosition);
    const float length = glm::length(allowed);
    // Sliding may lead anywhere within the move's length.
    Gather(actor, {}, length);
    if (_pairs.empty() || length == 0) return allowed;

    // No stride is long enough to take the body's middle into a wall, so it is always pushed back the way it came.
    const int strides = std::max(1, Math::CeilToInt(length / (_thickness / 2)));
    // A body that starts out deep may still move, as long as it gets no deeper.
    const float depthLimit = std::max(DepthAt({}), StuckDepth / 2);
    Vector3 offset;
    for (int stride = 0; stride < std::min(strides, MaxSlideSteps); ++stride) {
        const Vector3 next = PushOut(offset + allowed / static_cast<float>(strides));
        if (DepthAt(next) > depthLimit) break;
        offset = next;
    }
    return offset;
}

Vector3 Mover::PushClear(const Actor& actor, std::int64_t step) {
    if (!IsUpright(actor)) return {};
    _step = step;
    Gather(actor, {}, 0);
    const bool isIntruded = std::ranges::any_of(_pairs, [&](const Pair& pair) { return IsNewcomer(*pair.obstacle); });
    const bool isPutDown = actor.restSeconds == 0;
    if (!(isIntruded || isPutDown) || DepthAt({}) <= StuckDepth) return {};

    // Gathered afresh with a wide margin, since the search below looks up to EscapeRange away.
    Gather(actor, {}, EscapeRange);
    const Vector3 pushed = PushOut({});
    const bool isLevel = std::abs(pushed.y) < _thickness;
    // The push is taken only if it is mostly sideways, ends clear and crosses no surface on the
    // way; otherwise it might land the body behind a wall.
    if (isLevel && DepthAt(pushed) <= StuckDepth && RoomAlong(Math::Normalized(pushed), false) > glm::length(pushed)) {
        return pushed;
    }
    if (const auto place = FindFreePlace(false)) return *place;
    return FindFreePlace(true).value_or(Vector3());
}

float Mover::RoomAlong(const Vector3& direction, bool crossesNewcomers) const {
    float room = EscapeRange;
    for (const auto& [own, obstacle] : _pairs) {
        if (crossesNewcomers && IsNewcomer(*obstacle)) continue;
        const Vector3 middle = own->bounds().center;
        // A second ray near the feet finds obstacles too low for the one from the middle: at
        // thickness 0.4 it starts 0.3 above the base.
        const Vector3 ankle(middle.x, own->bounds().min().y + _thickness * 0.75f, middle.z);
        for (const Vector3& origin : {middle, ankle}) {
            if (const auto hit = obstacle->shape.Raycast({origin, direction}, room)) room = hit->distance;
        }
    }
    return room;
}

std::optional<Vector3> Mover::FindFreePlace(bool crossesNewcomers) const {
    std::optional<Vector3> nearest;
    for (int i = 0; i < EscapeDirections; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / EscapeDirections;
        const Vector3 direction = Math::Normalized(Vector3(std::sin(angle), 0, std::cos(angle)) * _freeAxes);
        // Once a place is found, later directions are searched only up to its distance, so a later
        // find has to be nearer.
        const float limit =
            std::min(RoomAlong(direction, crossesNewcomers), nearest ? glm::length(*nearest) : EscapeRange);
        // Steps are 0.02 up to a distance of 0.4 and a twentieth of the distance beyond, such as
        // 0.1 at 2.
        for (float distance = StuckDepth; distance < limit; distance += std::max(StuckDepth, distance / 20)) {
            // Newcomers count here even when the rays may cross them, so the body never ends up
            // inside one.
            if (DepthAt(direction * distance) > StuckDepth / 2) continue;
            nearest = direction * distance;
            break;
        }
    }
    return nearest;
}

Vector3 Mover::LimitFlight(const Actor& actor, const Vector3& flight) {
    const float length = glm::length(flight);
    const auto isFast = [&](const Volume* own) { return own->isSolid() && length > own->shape.thickness() / 2; };
    // A flight of zero length returns here as well, which keeps the divisions by length below from
    // dividing by zero.
    if (std::ranges::none_of(actor.volumes, isFast)) return flight;

    Gather(actor, flight, 0);
    float room = length;
    for (const auto& [own, obstacle] : _pairs) {
        const float clearance = own->thickness() / 2;
        // The ray reaches half a thickness further than the flight, and that much is taken off
        // again: at thickness 0.5, a hit at 2 leaves 1.75 of room.
        const auto hit = obstacle->shape.Raycast({own->bounds().center, flight / length}, room + clearance);
        if (hit) room = std::max(hit->distance - clearance, 0.0f);
    }
    return flight * (room / length);
}

} // namespace Engine
