/*
 * Describes box, circle and edge colliders as outlines and keeps their place in World2D current.
 * Each shape's Trace gives points in the object's space but a radius in world units; TraceInWorld
 * then adds the offset and transforms the points alone. The bounds come from that same outline.
 */
#include "engine/physics2d/collider_2d.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/physics/attachment.h"
#include "engine/physics2d/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine {

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("offset", &Collider2D::offset);
    fields.Add("isTrigger", &Collider2D::_isTrigger);
}

void Collider2D::OnEnable() { Shared<World2D>().Add(*this); }

void Collider2D::OnDisable() { Shared<World2D>().Remove(*this); }

void Collider2D::OnLayerChanged() { Shared<World2D>().Refilter(*this); }

void Collider2D::SetTrigger(bool isTrigger) {
    // The flag is stored even while the collider is off; a running one leaves and rejoins the
    // world, but only on a real change.
    if (std::exchange(_isTrigger, isTrigger) == isTrigger || !isRunning()) return;
    OnDisable();
    OnEnable();
}

void Collider2D::TraceInWorld(Outline& outline) const {
    // Cleared first because a Trace sets only what it needs: the box leaves the radius alone, the
    // edge `isFilled`.
    outline.points.clear();
    outline.radius = 0;
    outline.isFilled = false;
    Trace(outline);
    for (Vector2& point : outline.points) point = Vector2(transform().TransformPoint({point + offset, 0}));
}

Bounds Collider2D::bounds() const {
    const Vector3 position = transform().position();
    Outline outline;
    TraceInWorld(outline);
    if (!isRunning() || outline.points.empty()) return {position, {}};
    // Starts at the first point, as an empty box at the origin would stretch the result to there.
    Bounds box{{outline.points.front(), position.z}, {}};
    for (const Vector2& point : outline.points) box.Include({point, position.z});
    // The radius counts on both sides: a disc of radius 0.5 has one point and a box of 1 by 1.
    return {box.center, box.size + Vector3(2, 2, 0) * outline.radius};
}

Ref<Body2D> Collider2D::body() const { return NearestEnabled<Body2D>(transform()); }

void Collider2D::IgnoreCollision(Collider2D& other, bool ignore) {
    for (const auto& [side, opposite] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Erasing before adding keeps a pair from being listed twice, and sweeps out references
        // that have expired.
        std::erase_if(side->_ignored, [&](const Ref<Collider2D>& entry) { return !entry || entry.get() == opposite; });
        if (ignore) side->_ignored.emplace_back(opposite);
    }
    Shared<World2D>().Refilter(*this);
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("size", &BoxCollider2D::size);
}

void BoxCollider2D::Trace(Outline& outline) const {
    const Vector2 half = size / 2.0f;
    outline.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    outline.isFilled = true;
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::Trace(Outline& outline) const {
    const Vector3 radii = glm::abs(transform().lossyScale() * radius);
    outline.points = {Vector2()};
    // A disc cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (2, 3)
    // gives 1.5.
    outline.radius = std::max(radii.x, radii.y);
    outline.isFilled = true;
}

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("points", &EdgeCollider2D::points);
    fields.Add("edgeRadius", &EdgeCollider2D::edgeRadius);
}

void EdgeCollider2D::Trace(Outline& outline) const {
    outline.points = points;
    outline.radius = std::abs(edgeRadius);
}

} // namespace Engine
