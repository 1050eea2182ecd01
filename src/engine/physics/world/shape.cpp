/*
 * Places convex shapes in the world and answers contact, overlap, ray and sweep queries on them.
 * Set moves a shape and recomputes its bounds, and has Build make a new Bullet shape only when the
 * size or revision has changed. Boxes, balls and capsules come from a cache shared by all shapes,
 * while a hull is built for its owner. The queries first narrow the work with the bounds, then use
 * closed formulas where the kinds allow it and Bullet where they do not. They read the pose,
 * bounds and extents that the last Set left, so Set must come first.
 */
#include "engine/physics/world/shape.h"

#include <array>
#include <bit>
#include <map>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {
namespace {

/// Bullet's default margin would round the corners of boxes.
constexpr float Margin = 0.001f;
// The least half size, 0.002. Bullet takes the margin off a box's half sizes, so this leaves a
// core of 0.001 even in a flat box.
constexpr float MinExtent = 2 * Margin;
constexpr float MaxCoordinate = 1e6f;

// The comparison is false for NaN and infinity, so a vector that is not finite is out of range
// too.
bool IsInRange(const Vector3& v) { return glm::length(v) < MaxCoordinate; }

// A flat geometry passes, since the length of all three half sizes is tested: (1, 0, 1) is
// accepted and Build thickens it. Only one that is tiny on every axis fails, as does a hull
// without points.
bool HasVolume(const CollisionGeometry& geometry) {
    return IsInRange(geometry.extents) && glm::length(geometry.extents) > Margin && IsInRange(geometry.pose.position) &&
           geometry.pose.isFinite() && (geometry.kind != CollisionGeometry::Kind::Hull || !geometry.points.empty());
}

// Starts as the whole line, and Clip narrows it axis by axis. `enterAxis` tells which pair of
// faces was crossed last on the way in, from which RaycastBox gets its normal.
struct Span {
    float enter = -Math::Infinity;
    float leave = Math::Infinity;
    int enterAxis = 0;
};

/// The stretch of a line that lies within a box centred on the origin.
std::optional<Span> Clip(const Vector3& origin, const Vector3& direction, const Vector3& extents) {
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these faces never crosses them: it lies between them all along or
        // misses the box. The division below would be by nearly zero.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > extents[axis]) return {};
            continue;
        }
        // The face through which the line leaves; it enters through the opposite one. With origin
        // -5, direction 1 and half size 2, it enters at 3 and leaves at 7.
        const float face = Math::Sign(direction[axis]) * extents[axis];
        if (const float enter = (-face - origin[axis]) / direction[axis]; enter > span.enter) {
            span.enter = enter;
            span.enterAxis = axis;
        }
        span.leave = std::min(span.leave, (face - origin[axis]) / direction[axis]);
    }
    // If it leaves one pair of faces before it enters another, it misses the box. The distances
    // may be negative, for a line that starts inside or beyond the box.
    return span.enter <= span.leave ? std::optional(span) : std::nullopt;
}

/// Bullet's casts lose precision with length, so they run only over the stretch near the target.
std::optional<Span> StretchNear(const Bounds& target, const Vector3& padding, const Ray& ray, float maxDistance) {
    // The extra 0.05 starts the cast a little before the surface. For a target at x = 100 with
    // half size 1, a ray from the origin along x and a limit of 100.5, the stretch runs from 98.95
    // to 100.5.
    auto span = Clip(ray.origin - target.center, ray.direction, target.extents() + padding + 0.05f);
    if (!span) return {};
    span->enter = std::max(span->enter, 0.0f);
    span->leave = std::min(span->leave, maxDistance);
    // A target behind the origin has a negative `leave` and one out of reach an `enter` beyond the
    // limit, so both fail here.
    return span->enter < span->leave ? span : std::nullopt;
}

/// From the segment that runs from `from` to `from + along` to the box of those half sizes round the origin.
float SqrDistanceToBox(const Vector3& from, const Vector3& along, const Vector3& extents) {
    // Along the segment the square of the distance is convex, and a quadratic between the points where the segment
    // crosses the plane of a face: the least of each piece's least values is exact.
    std::array<float, 8> cuts{0, 1};
    // Two ends and at most two crossings on each of three axes: the eight places always suffice.
    int count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const float face : {-extents[axis], extents[axis]}) {
            const float at = (face - from[axis]) / along[axis];
            if (!(at > 0 && at < 1)) continue;
            // In order, as they come.
            int place = count++;
            // The 0 in front stops the walk, as `at` is greater, and the 1 stays last. Putting
            // 0.25 into {0, 1} moves the 1 up and gives {0, 0.25, 1}.
            for (; cuts[place - 1] > at; --place) cuts[place] = cuts[place - 1];
            cuts[place] = at;
        }
    }
    float nearest = Math::Infinity;
    for (int piece = 0; piece + 1 < count; ++piece) {
        const float start = cuts[piece];
        const float end = cuts[piece + 1];
        // a t² + b t + c, from the axes on which this piece lies outside the box.
        float a = 0, b = 0, c = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // No face plane is crossed within a piece, so its middle tells for the whole piece on
            // which side it lies.
            const float middle = from[axis] + along[axis] * (start + end) / 2;
            if (std::abs(middle) <= extents[axis]) continue;
            const float offset = from[axis] - std::copysign(extents[axis], middle);
            a += along[axis] * along[axis];
            b += 2 * along[axis] * offset;
            c += offset * offset;
        }
        // With `a` at zero the distance does not change along the piece, so its start will do.
        // Otherwise the lowest point of the parabola is held within the piece. For a box of half
        // size 1 and a segment from (-2, 3, 0) to (2, 3, 0), the first piece gives 16t² - 8t + 5,
        // least at 0.25 with the value 4.
        const float at = a > 0 ? Math::Clamp(-b / (2 * a), start, end) : start;
        nearest = std::min(nearest, (a * at + b) * at + c);
    }
    // Rounding may take the sum slightly below zero.
    return std::max(nearest, 0.0f);
}

/// Between the segments that run from `a` to `a + alongA` and from `b` to `b + alongB`: the least of the square of the
/// distance over both segments' parameters, each clamped to its segment in turn.
float SqrDistanceBetweenSegments(const Vector3& a, const Vector3& alongA, const Vector3& b, const Vector3& alongB) {
    const Vector3 between = a - b;
    const float lengthA = glm::dot(alongA, alongA);
    const float lengthB = glm::dot(alongB, alongB);
    const float towardB = glm::dot(alongB, between);
    float s = 0;
    float t = 0;
    // Segments without length are dealt with first, as the divisions below need lengths above
    // zero.
    if (lengthA <= 0 && lengthB <= 0) return glm::dot(between, between);
    if (lengthA <= 0) {
        t = Math::Clamp(towardB / lengthB, 0.0f, 1.0f);
    } else {
        const float towardA = glm::dot(alongA, between);
        if (lengthB <= 0) {
            s = Math::Clamp(-towardA / lengthA, 0.0f, 1.0f);
        } else {
            const float cross = glm::dot(alongA, alongB);
            const float denominator = lengthA * lengthB - cross * cross;
            // Parallel segments: any point of the first will do as a start.
            s = denominator > 0 ? Math::Clamp((cross * towardB - towardA * lengthB) / denominator, 0.0f, 1.0f) : 0;
            // The point of the second line nearest to the chosen `s`. If it falls off an end, `t`
            // is held at that end and `s` is worked out again for it, or the pair would not be the
            // nearest.
            t = (cross * s + towardB) / lengthB;
            if (t < 0) {
                t = 0;
                s = Math::Clamp(-towardA / lengthA, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = Math::Clamp((cross - towardA) / lengthA, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = a + alongA * s - (b + alongB * t);
    return glm::dot(gap, gap);
}

/// Bullet's shapes of boxes, balls and capsules by kind and size, for as long as some Shape holds them: the many
/// things of one template that lie about share one. Main thread only, as the physics world is.
class ConvexCache {
public:
    std::shared_ptr<const btConvexShape> Find(CollisionGeometry::Kind kind, const Vector3& extents) {
        // Sizes are compared bit by bit, so two that differ only in the last digit get a shape
        // each.
        const Key key{static_cast<std::uint32_t>(kind), std::bit_cast<std::uint32_t>(extents.x),
                      std::bit_cast<std::uint32_t>(extents.y), std::bit_cast<std::uint32_t>(extents.z)};
        auto& entry = _shapes[key];
        if (auto shared = entry.lock()) return shared;
        std::shared_ptr<btConvexShape> made;
        switch (kind) {
            case CollisionGeometry::Kind::Sphere: made = std::make_shared<btSphereShape>(extents.x); break;
            case CollisionGeometry::Kind::Capsule:
                // Bullet wants the length between the centres of the caps, while `extents.y` is
                // half of the full height: radius 0.3 and half height 1 give 1.4. Balls and
                // capsules get no margin set, because for them Bullet uses the radius as the
                // margin.
                made = std::make_shared<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
                break;
            case CollisionGeometry::Kind::Box:
            case CollisionGeometry::Kind::Hull:
                made = std::make_shared<btBoxShape>(ToBullet(extents));
                made->setMargin(Margin);
        }
        // Held weakly: the shape dies with the last Shape that uses it, and its entry stays until
        // a sweep.
        entry = made;
        // Sizes that are no longer held, as of a collider whose scale is tweened, are swept out now and then.
        if (_shapes.size() > 2 * _sweptSize + 64) {
            std::erase_if(_shapes, [](const auto& pair) { return pair.second.expired(); });
            // The limit grows with what survived, which keeps sweeps rare: after one that leaves
            // 100 entries, the next comes at 265. The shape just made survives, as `made` still
            // holds it.
            _sweptSize = _shapes.size();
        }
        return made;
    }

private:
    using Key = std::array<std::uint32_t, 4>;
    std::map<Key, std::weak_ptr<const btConvexShape>> _shapes;
    size_t _sweptSize = 0;
};

ConvexCache& SharedConvexes() {
    static ConvexCache cache;
    return cache;
}

// Bullet's normal points from the second shape to the first, and its distance is negative for an
// overlap. An overlap therefore passes any `maxGap` that is not negative.
std::optional<SurfacePoint> Within(const btPointCollector& nearest, float maxGap) {
    if (!nearest.m_hasResult || nearest.m_distance > maxGap) return {};
    return SurfacePoint{FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld), nearest.m_distance};
}

} // namespace

bool Shape::IsResizedBy(const CollisionGeometry& geometry) const {
    // With an empty side there is no size to compare: it counts as resized only if it goes from
    // empty to filled or back.
    if (isEmpty() || !HasVolume(geometry)) return isEmpty() == HasVolume(geometry);
    // Turning a parent makes the last digits of a world scale waver.
    return glm::distance(geometry.extents, _geometry.extents) > 1e-5f * glm::length(geometry.extents) ||
           geometry.revision != _geometry.revision;
}

void Shape::Set(const CollisionGeometry& geometry) {
    // When the size holds, only the pose is taken over. The stored extents stay those the shape
    // was built with, so small drifts are measured from there and cannot add up unnoticed.
    if (IsResizedBy(geometry)) Build(geometry);
    _geometry.pose = geometry.pose;
    if (isEmpty()) {
        // An empty shape still has bounds, a point at its position.
        _bounds = {geometry.pose.position, {}};
        return;
    }
    if (geometry.kind == CollisionGeometry::Kind::Capsule) {
        // Exact at any tilt: the rotated spine's reach on each axis, plus the radius, doubled to a
        // full size. With radius 0.3 and half height 1, a capsule lying along x measures 2 by 0.6
        // by 0.6.
        const Vector3 spine = geometry.pose.rotation * Vector3(0, _extents.y - _extents.x, 0);
        _bounds = {geometry.pose.position, (glm::abs(spine) + _extents.x) * 2.0f};
    } else {
        btVector3 min, max;
        _convex->getAabb(transform(), min, max);
        _bounds = Bounds::FromMinMax(FromBullet(min), FromBullet(max));
    }
}

void Shape::Build(const CollisionGeometry& geometry) {
    // Stored before the test, so that an empty shape also keeps its geometry, and with it the
    // pose.
    _geometry = geometry;
    _convex = nullptr;
    if (!HasVolume(geometry)) return;
    _extents = glm::max(glm::abs(geometry.extents), MinExtent);
    if (geometry.kind != CollisionGeometry::Kind::Hull) {
        _convex = SharedConvexes().Find(geometry.kind, _extents);
        return;
    }
    auto hull = std::make_shared<btConvexHullShape>();
    // Starts at the first point, as a box begun at the origin would take in the origin too. For a
    // hull, `extents` is the scale of its points.
    Bounds box{geometry.points.front() * geometry.extents, {}};
    for (const Vector3& point : geometry.points) {
        // False puts off the local bounds, which are worked out once below, after the margin that
        // they include.
        hull->addPoint(ToBullet(point * geometry.extents), false);
        box.Include(point * geometry.extents);
    }
    hull->setMargin(Margin);
    hull->recalcLocalAabb();
    // From here on the extents are half sizes, as for the other kinds, and no longer the scale.
    _extents = glm::max(box.extents(), MinExtent);
    _convex = std::move(hull);
}

// The sizes and margins must match those of ConvexCache and Build, or the copy would differ from
// the shape that the queries use.
std::unique_ptr<btConvexShape> Shape::Copy() const {
    switch (_geometry.kind) {
        case CollisionGeometry::Kind::Sphere: return std::make_unique<btSphereShape>(_extents.x);
        case CollisionGeometry::Kind::Capsule:
            return std::make_unique<btCapsuleShape>(_extents.x, 2 * (_extents.y - _extents.x));
        case CollisionGeometry::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(_extents));
            box->setMargin(Margin);
            return box;
        }
        case CollisionGeometry::Kind::Hull: break;
    }
    // Only a hull gets here, and Build gives it a btConvexHullShape. Its points are already
    // scaled, and the new shape copies them.
    const auto& hull = static_cast<const btConvexHullShape&>(*_convex);
    auto copy = std::make_unique<btConvexHullShape>(&hull.getUnscaledPoints()->getX(), hull.getNumPoints());
    copy->setMargin(Margin);
    copy->recalcLocalAabb();
    return copy;
}

std::optional<SurfacePoint> Shape::Contact(const Shape& other, float maxGap, const Vector3& offset) const {
    // A gap between the bounds on any one axis is a lower limit for the real gap. Centres 3 apart
    // on x with sizes of 2 leave 1, so a `maxGap` of 0.05 ends the test here.
    const Vector3 gaps =
        glm::abs(_bounds.center + offset - other._bounds.center) - (_bounds.size + other._bounds.size) / 2.0f;
    if (std::max({gaps.x, gaps.y, gaps.z}) > std::max(maxGap, 0.0f)) return {};

    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(Pose{pose().position + offset, pose().rotation});
    input.m_transformB = other.transform();
    btPointCollector nearest;
    if (_geometry.kind == CollisionGeometry::Kind::Box && other._geometry.kind == CollisionGeometry::Kind::Box) {
        // Many times faster on a pile, but it sees only overlaps, so this box is grown by the gap.
        const float growth = std::max(maxGap, 0.0f);
        const btBoxShape grown(ToBullet(_extents + growth));
        btBoxBoxDetector(&grown, static_cast<const btBoxShape*>(other._convex.get()))
            .getClosestPoints(input, nearest, nullptr);
        // Takes the growth back out: with a growth of 0.05, an overlap of 0.03 is a real gap of
        // 0.02.
        nearest.m_distance += growth;
        return Within(nearest, maxGap);
    }
    // The simplex search measures gaps, and the penetration solver takes over when the shapes
    // overlap.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector(_convex.get(), other._convex.get(), &simplex, &penetration)
        .getClosestPoints(input, nearest, nullptr);
    if (nearest.m_hasResult) return Within(nearest, maxGap);
    // Bullet finds no way out for shapes that share their core exactly.
    const Vector3 center = _bounds.center + offset;
    if (!other._bounds.Contains(center)) return {};
    // No direction is better than another here, so the way out is up, by this shape's half
    // thickness.
    return SurfacePoint{center, Axis::Up, -thickness()};
}

bool Shape::isRound() const {
    return _geometry.kind == CollisionGeometry::Kind::Sphere || _geometry.kind == CollisionGeometry::Kind::Capsule;
}

Vector3 Shape::halfSpine() const {
    // A sphere is a capsule whose spine has no length.
    const float half = _geometry.kind == CollisionGeometry::Kind::Capsule ? std::max(_extents.y - _extents.x, 0.0f) : 0;
    return pose().rotation * Vector3(0, half, 0);
}

// No value means that this pair of kinds has no formula, not that the two are apart. Squares are
// compared, which saves the root, and touching counts as meeting.
std::optional<bool> Shape::MeetsRound(const Shape& round) const {
    if (!round.isRound()) return {};
    const float radius = round._extents.x;
    if (isRound()) {
        const Vector3 spine = halfSpine();
        const Vector3 roundSpine = round.halfSpine();
        // Two rounded shapes meet when their spines come within the sum of the radii: 0.3 and 0.2
        // meet at up to 0.5.
        const float reach = _extents.x + radius;
        return SqrDistanceBetweenSegments(pose().position - spine, spine * 2.0f, round.pose().position - roundSpine,
                                          roundSpine * 2.0f) <= reach * reach;
    }
    if (_geometry.kind != CollisionGeometry::Kind::Box) return {};
    // Seen from the box's own frame, the box is unturned and centred on the origin, as
    // SqrDistanceToBox needs.
    const Quaternion toBox = Math::Inverse(pose().rotation);
    const Vector3 spine = toBox * round.halfSpine();
    const Vector3 center = toBox * (round.pose().position - pose().position);
    return SqrDistanceToBox(center - spine, spine * 2.0f, _extents) <= radius * radius;
}

bool Shape::Overlaps(const Shape& other) const {
    // Asked both ways, as the round one may be either. Two boxes, or any pair with a hull that
    // both calls leave open, go on to Contact.
    if (const auto meets = MeetsRound(other)) return *meets;
    if (const auto meets = other.MeetsRound(*this)) return *meets;
    return Contact(other, 0).has_value();
}

std::optional<SurfacePoint> Shape::Raycast(const Ray& ray, float maxDistance) const {
    if (_geometry.kind == CollisionGeometry::Kind::Box) return RaycastBox(ray, maxDistance);
    const auto stretch = StretchNear(_bounds, {}, ray, maxDistance);
    if (!stretch) return {};

    const Pose from{ray.PointAt(stretch->enter), {}};
    const Pose to{ray.PointAt(stretch->leave), {}};
    // Bullet's call needs an object to report as hit; the shape and its place are passed
    // separately.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::rayTestSingle(ToBullet(from), ToBullet(to), &object, _convex.get(), transform(), hit);
    // A hit at fraction zero means that the ray began inside, which counts as a miss.
    if (!hit.hasHit() || hit.m_closestHitFraction <= 0) return {};
    // The fraction is of the stretch, not of the whole ray: 0.5 of a stretch from 10 to 12 is a
    // distance of 11.
    const float distance = Math::Lerp(stretch->enter, stretch->leave, hit.m_closestHitFraction);
    return SurfacePoint{ray.PointAt(distance), FromBullet(hit.m_hitNormalWorld), distance};
}

std::optional<SurfacePoint> Shape::RaycastBox(const Ray& ray, float maxDistance) const {
    const Quaternion toLocal = Math::Inverse(pose().rotation);
    const Vector3 direction = toLocal * ray.direction;
    // Turning the ray into the box's frame keeps lengths, so the distances found there hold in the
    // world as well.
    const auto span = Clip(toLocal * (ray.origin - pose().position), direction, _extents);
    // A negative `enter` means that the ray starts inside the box or that the box lies behind it.
    if (!span || span->enter < 0 || span->enter > maxDistance) return {};
    Vector3 normal;
    // The face that was entered last looks against the ray: moving along the box's +x, the ray
    // hits the face whose normal is -x.
    normal[span->enterAxis] = -Math::Sign(direction[span->enterAxis]);
    return SurfacePoint{ray.PointAt(span->enter), pose().rotation * normal, span->enter};
}

std::optional<SurfacePoint> Shape::Cast(const Shape& moving, const Vector3& direction, float maxDistance) const {
    const Ray path{moving.pose().position, direction};
    // Growing the bounds by the moving shape's half sizes lets a single ray along its path stand
    // for the whole sweep.
    const auto stretch = StretchNear(_bounds, moving._bounds.extents(), path, maxDistance);
    // A shape that overlaps this one at the start gets no hit, as with a ray that starts inside.
    // Contact is the exact test for that, so it runs only once the path is known to come near.
    if (!stretch || moving.Contact(*this, 0)) return {};

    const Pose from{path.PointAt(stretch->enter), moving.pose().rotation};
    const Pose to{path.PointAt(stretch->leave), from.rotation};
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback hit(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::objectQuerySingle(moving._convex.get(), ToBullet(from), ToBullet(to), &object, _convex.get(),
                                        transform(), hit, 0);
    if (!hit.hasHit()) return {};
    return SurfacePoint{FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld),
                        Math::Lerp(stretch->enter, stretch->leave, hit.m_closestHitFraction)};
}

std::vector<Vector3> Shape::Triangles() const {
    std::vector<Vector3> corners;
    if (_geometry.kind == CollisionGeometry::Kind::Box) {
        // Bits 0 to 2 of a corner's number choose its side on x, y and z.
        constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& face : Faces) {
            // Each face is split along its first diagonal into two triangles, so a box gives 36
            // corners. Corner 5, with bits 0 and 2 set, lies at +x, -y, +z.
            for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
                const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                corners.push_back(pose().position + pose().rotation * (side * _extents));
            }
        }
    } else if (btShapeHull hull(_convex.get()); hull.buildHull(0)) {
        // The hull is found by sampling the shape in a fixed set of directions, so a ball or
        // capsule comes out as a coarse polyhedron. Its vertices are in the shape's own frame and
        // are placed here. If no hull can be built, the list stays empty.
        const btTransform placed = transform();
        for (const unsigned index : std::span(hull.getIndexPointer(), hull.numIndices())) {
            corners.push_back(FromBullet(placed * hull.getVertexPointer()[index]));
        }
    }
    return corners;
}

} // namespace Engine
