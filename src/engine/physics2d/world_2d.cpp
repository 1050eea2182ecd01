/*
 * Mirrors the engine's 2D bodies and colliders into a Box2D world and turns trigger overlaps into
 * behaviour calls. Step refreshes bodies and fixtures, advances Box2D, then compares the overlaps
 * kept from the step before with those found now. A collider keeps its fixtures until its outline
 * or body changes, so destroying them is also how a rebuild is forced. Overlaps are tested here
 * shape by shape, because ShouldCollide keeps triggers out of Box2D's contacts.
 */
#include "engine/physics2d/world_2d.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/attachment.h"
#include "engine/physics/physics_settings.h"

namespace Engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float Friction = 0.4f;
/// Box2D aborts on a polygon or an edge much smaller than this.
constexpr float MinLength = 2 * b2_linearSlop;

using Outline = Collider2D::Outline;

/// Box2D keeps a fixture's owner as an integer.
Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

// Refresh compares with the outline last built, not with that of the step before, so a slow drift
// adds up until it passes the tolerance and causes a rebuild.
bool AreAlike(const Outline& a, const Outline& b) {
    const auto isNear = [](const Vector2& p, const Vector2& q) { return glm::distance(p, q) < 1e-3f; };
    return std::abs(a.radius - b.radius) < 1e-3f && std::ranges::equal(a.points, b.points, isNear);
}

// Area divided by the longer side is the thickness: a 4 by 1 box gives 4 / 4 = 1, which must
// exceed MinLength. The sign of the cross product is dropped, so either winding passes.
bool IsSoundBox(const std::vector<Vector2>& corners) {
    const b2Vec2 width = ToBox2D(corners[1] - corners[0]);
    const b2Vec2 height = ToBox2D(corners[3] - corners[0]);
    return std::abs(b2Cross(width, height)) > MinLength * std::max({width.Length(), height.Length(), MinLength});
}

bool AreOverlapping(const b2Fixture* a, const b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                         b->GetBody()->GetTransform());
}

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

} // namespace

World2D::World2D() : _settings(PhysicsSettings::Current()), _world(ToBox2D(Vector2(_settings.gravity))) {
    const b2BodyDef fixed;
    _ground = _world.CreateBody(&fixed);
    _world.SetContactFilter(this);
    Runtime::Current().At(FrameStep::Simulation, [this] { Step(); });
}

void World2D::Add(Body2D& body) {
    const b2BodyDef definition;
    body._body = _world.CreateBody(&definition);
    _bodies.push_back(&body);
}

// The fixtures go through Demolish because DestroyBody would free them and leave dead pointers in
// the colliders. Those colliders stay listed, so the next Refresh builds them anew.
void World2D::Remove(Body2D& body) {
    while (b2Fixture* fixture = body._body->GetFixtureList()) Demolish(ColliderOf(*fixture));
    _world.DestroyBody(std::exchange(body._body, nullptr));
    std::erase(_bodies, &body);
}

void World2D::Remove(Collider2D& collider) {
    Demolish(collider);
    // Step may still hold copies of overlaps with this collider; the new life makes Tell skip
    // them.
    ++collider._life;
    std::erase(_colliders, &collider);
    std::erase_if(_overlaps, [&](const Overlap& overlap) { return overlap.a == &collider || overlap.b == &collider; });
}

// With no fixtures left, the next Refresh builds new ones, and Box2D asks ShouldCollide afresh for
// their contacts.
void World2D::Refilter(Collider2D& collider) { Demolish(collider); }

// Only the ignore list of `a` is searched, so a pair must be listed on both sides to be ignored in
// either order.
bool World2D::Meet(const Collider2D& a, const Collider2D& b) const {
    return _settings.LayersMeeting(a.gameObject().layer()).Contains(b.gameObject().layer()) &&
           std::ranges::none_of(a._ignored, [&](const Ref<Collider2D>& entry) { return entry.get() == &b; });
}

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && Meet(ColliderOf(*a), ColliderOf(*b));
}

void World2D::Refresh() {
    for (Body2D* body : _bodies) body->Load();
    for (Collider2D* collider : _colliders) Refresh(*collider);
    // New fixtures have changed the masses.
    for (Body2D* body : _bodies) body->Load();
}

void World2D::Refresh(Collider2D& collider) {
    const Ref<Body2D> owner = collider.body();
    b2Body& body = owner && owner->_body ? *owner->_body : *_ground;
    collider.TraceInWorld(_traced);
    // In the body's own space the outline stays the same while collider and body move together, so
    // plain motion causes no rebuild.
    for (Vector2& point : _traced.points) point = FromBox2D(body.GetLocalPoint(ToBox2D(point)));
    if (!collider._fixtures.empty() && collider._fixtures.front()->GetBody() == &body &&
        AreAlike(_traced, collider._built)) {
        return;
    }
    Demolish(collider);
    collider._built = _traced;
    // A NaN fails the test too, since comparing it gives false. The collider then has no fixtures,
    // and the next Refresh tries again.
    if (std::ranges::all_of(_traced.points, IsUsable) && IsUsable({_traced.radius, 0})) Build(collider, body);
}

void World2D::Build(Collider2D& collider, b2Body& body) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = 1;
        definition.friction = Friction;
        definition.isSensor = collider.isTrigger();
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // CreateFixture clones the shape, so the shapes below can be locals.
        collider._fixtures.push_back(body.CreateFixture(&definition));
    };
    const auto& [points, radius, isFilled] = collider._built;
    if (!isFilled) {
        // `from` stays on the last point kept when the next is too near. With points at 0, 0.5 and
        // 2 times MinLength, the second is skipped and one edge runs from 0 to 2.
        for (size_t from = 0, to = 1; to < points.size(); ++to) {
            if (glm::distance(points[from], points[to]) < MinLength) continue;
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox2D(points[std::exchange(from, to)]), ToBox2D(points[to]));
            edge.m_radius = std::max(radius, b2_polygonRadius);
            add(edge);
        }
    } else if (points.size() == 1 && radius > MinLength) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(points.front());
        circle.m_radius = radius;
        add(circle);
    } else if (points.size() == 4 && IsSoundBox(points)) {
        const b2Vec2 corners[] = {ToBox2D(points[0]), ToBox2D(points[1]), ToBox2D(points[2]), ToBox2D(points[3])};
        b2PolygonShape box;
        box.Set(corners, 4);
        add(box);
    }
}

void World2D::Demolish(Collider2D& collider) {
    for (b2Fixture* fixture : collider._fixtures) {
        b2Body& body = *fixture->GetBody();
        // What rested on it must fall.
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            if (edge->contact->GetFixtureA() == fixture || edge->contact->GetFixtureB() == fixture) {
                edge->other->SetAwake(true);
            }
        }
        body.SetAwake(true);
        body.DestroyFixture(fixture);
    }
    collider._fixtures.clear();
}

void World2D::Step() {
    Refresh();
    for (Body2D* body : _bodies) body->BeginStep(Time::fixedDeltaTime);
    _world.Step(Time::fixedDeltaTime, VelocityIterations, PositionIterations);
    for (Body2D* body : _bodies) body->EndStep();

    // The calls may switch colliders off, which takes them out of `_overlaps`.
    const std::vector<Overlap> before = _overlaps;
    FindOverlaps();
    const std::vector<Overlap> now = _overlaps;
    // Exits are told before enters and stays. A pair in both lists gets a stay; since lives are
    // compared too, a collider that was removed and added again enters anew.
    for (const Overlap& overlap : before) {
        if (!Holds(now, overlap)) Tell(overlap, &Behaviour::OnTriggerExit2D);
    }
    for (const Overlap& overlap : now) {
        Tell(overlap, Holds(before, overlap) ? &Behaviour::OnTriggerStay2D : &Behaviour::OnTriggerEnter2D);
    }
}

void World2D::FindOverlaps() {
    _overlaps.clear();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* trigger = _colliders[i];
        if (!trigger->isTrigger() || trigger->_fixtures.empty()) continue;
        for (size_t j = 0; j < _colliders.size(); ++j) {
            Collider2D* other = _colliders[j];
            // Two triggers would turn up in both orders, so only the one with the later index
            // second is kept: triggers at 1 and 3 give (1, 3) but not (3, 1).
            if ((other->isTrigger() && j <= i) || other->_fixtures.empty()) continue;
            // This also leaves out two colliders without a body, since both sit on the ground.
            if (trigger->_fixtures.front()->GetBody() == other->_fixtures.front()->GetBody() ||
                !Meet(*trigger, *other)) {
                continue;
            }
            const bool overlaps = std::ranges::any_of(trigger->_fixtures, [&](const b2Fixture* own) {
                return std::ranges::any_of(other->_fixtures,
                                           [&](const b2Fixture* theirs) { return AreOverlapping(own, theirs); });
            });
            if (overlaps) _overlaps.push_back({trigger, other, trigger->_life, other->_life});
        }
    }
}

void World2D::Tell(const Overlap& overlap, Call call) {
    for (const auto& [side, other] : {std::pair(overlap.a, overlap.b), std::pair(overlap.b, overlap.a)}) {
        // Asked again before each call, because any call may remove one of the two colliders and
        // so raise its life.
        const auto isDue = [&] { return overlap.a->_life == overlap.lifeA && overlap.b->_life == overlap.lifeB; };
        if (!isDue()) return;
        TellBehaviours(*side, side->body().get(), [&](Behaviour& behaviour) {
            if (isDue()) (behaviour.*call)(*other);
        });
    }
}

} // namespace Engine
