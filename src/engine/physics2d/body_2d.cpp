/*
 * Keeps a Box2D body and a scene transform in agreement, in both directions. Load passes on the
 * fields and any transform changed from outside, BeginStep turns requested moves into velocities,
 * and EndStep writes the simulated pose back. The last pose exchanged is kept in `_shownPosition`,
 * `_shownRotation` and `_angle`; comparing with it tells an outside change from the simulation's
 * own.
 */
#include "engine/physics2d/body_2d.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/physics2d/world_2d.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// NaN gives `min`.
float AtLeast(float value, float min) { return value > min ? std::min(value, 1e9f) : min; }

} // namespace

void Body2D::Describe(Fields<Body2D>& fields) {
    fields.Add("mass", &Body2D::mass);
    fields.Add("drag", &Body2D::drag);
    fields.Add("angularDrag", &Body2D::angularDrag);
    fields.Add("gravityScale", &Body2D::gravityScale);
    fields.Add("freezeRotation", &Body2D::freezeRotation);
    fields.Add("isKinematic", &Body2D::_isKinematic);
}

void Body2D::OnEnable() {
    // Load uses `_body` unchecked, so joining the world has to come first.
    Shared<World2D>().Add(*this);
    _shownPosition = {};
    _shownRotation = {};
    _angle = 0;
    Load();
}

void Body2D::OnDisable() {
    Shared<World2D>().Remove(*this);
    _moveTo.reset();
    _turnTo.reset();
}

bool Body2D::Check(const Vector2& value) const {
    if (IsUsable(value)) return true;
    Log::Warning("The body of {} was given a value that is not finite.", name());
    return false;
}

void Body2D::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (_body) Load();
}

Vector2 Body2D::position() const { return Vector2(transform().position()); }

void Body2D::SetPosition(const Vector2& position) {
    // Writes the transform alone; the next Load sees that it differs from `_shownPosition` and
    // moves the Box2D body.
    if (Check(position)) transform().SetPosition({position, transform().position().z});
}

float Body2D::rotation() const {
    // An orientation cannot tell 370 degrees from 10, so the kept angle answers for as long as
    // nobody else has turned the transform.
    return transform().rotation() == _shownRotation ? _angle : Math::ToEuler(transform().rotation()).z;
}

void Body2D::SetRotation(float degrees) {
    if (!Check({degrees, 0})) return;
    transform().SetRotation(Math::Euler({0, 0, degrees}));
    // Read back, not taken from the line above, because later checks compare exactly with what the
    // transform returns.
    _shownRotation = transform().rotation();
    _angle = degrees;
    if (!_body) return;
    // With the rotation already marked as shown, Load would not notice this turn, so Box2D is told
    // here.
    _body->SetTransform(_body->GetPosition(), degrees * Math::DegToRad);
    _body->SetAwake(true);
}

void Body2D::MovePosition(const Vector2& position) {
    if (_body && Check(position)) _moveTo = position;
}

void Body2D::MoveRotation(float degrees) {
    if (_body && Check({degrees, 0})) _turnTo = degrees;
}

Vector2 Body2D::velocity() const { return _body ? FromBox2D(_body->GetLinearVelocity()) : Vector2(); }

void Body2D::SetVelocity(const Vector2& velocity) {
    if (_body && Check(velocity)) _body->SetLinearVelocity(ToBox2D(velocity));
}

float Body2D::angularVelocity() const { return _body ? _body->GetAngularVelocity() * Math::RadToDeg : 0; }

void Body2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!_body || !Check(force)) return;
    // Brings the mass up to date before the push: on a dynamic body whose `mass` was just set to
    // 2, an impulse of 10 must add a speed of 5.
    Load();
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    } else {
        _body->ApplyForceToCenter(ToBox2D(force), true);
    }
}

void Body2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body || !Check({torque, 0})) return;
    Shared<World2D>().Refresh();
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyAngularImpulse(torque, true);
    } else {
        _body->ApplyTorque(torque, true);
    }
}

void Body2D::Sleep() {
    if (!_body) return;
    Shared<World2D>().Refresh();
    _body->SetAwake(false);
}

void Body2D::Load() {
    if (const b2BodyType type = _isKinematic ? b2_kinematicBody : b2_dynamicBody; type != _body->GetType()) {
        _body->SetType(type);
        _body->SetLinearVelocity({0, 0});
        _body->SetAngularVelocity(0);
    }
    _body->SetLinearDamping(AtLeast(drag, 0));
    _body->SetAngularDamping(AtLeast(angularDrag, 0));
    _body->SetGravityScale(IsUsable({gravityScale, 0}) ? gravityScale : 0);
    _body->SetFixedRotation(freezeRotation);
    // Must follow SetType and SetFixedRotation, since a change through either makes Box2D
    // recompute the mass from the fixtures and lose this one.
    if (const float wanted = AtLeast(mass, 0.001f); !_isKinematic && _body->GetMass() != wanted) {
        // The fixtures say how the mass is spread, the field how much there is.
        b2MassData spread;
        _body->GetMassData(&spread);
        // Inertia scales with mass: fixtures giving mass 4 and inertia 2 become mass 1 and inertia
        // 0.5. The test for zero mass also guards the division.
        spread.I = spread.mass > 0 && !freezeRotation ? spread.I * wanted / spread.mass : 0;
        spread.mass = wanted;
        _body->SetMassData(&spread);
    }
    if (position() == _shownPosition && transform().rotation() == _shownRotation) return;
    // A transform that is not finite stays out of Box2D, whose body keeps its last pose.
    if (!IsUsable(position()) || !std::isfinite(rotation())) return;
    // Read before `_shownRotation` is updated; afterwards rotation() would just return the old
    // `_angle`. If only the position changed, full turns are kept.
    _angle = rotation();
    _shownPosition = position();
    _shownRotation = transform().rotation();
    _body->SetTransform(ToBox2D(_shownPosition), _angle * Math::DegToRad);
    _body->SetAwake(true);
}

void Body2D::BeginStep(float seconds) {
    // The spin is set aside in radians, as Box2D gives it, unlike angularVelocity().
    _ownVelocity = {velocity(), _body->GetAngularVelocity()};
    // The speed that covers the distance in one step: from x = 2 to x = 3 in 0.02 seconds is 50 a
    // second.
    if (_moveTo) _body->SetLinearVelocity(ToBox2D((*_moveTo - _shownPosition) / seconds));
    if (_turnTo) _body->SetAngularVelocity(Math::DeltaAngle(_angle, *_turnTo) * Math::DegToRad / seconds);
    // Gravity would pull the body off its target. The next Load restores the field's value.
    if (_moveTo) _body->SetGravityScale(0);
}

void Body2D::EndStep() {
    // Box2D limits how far a step may go, which must not hold back a body that nothing can stop.
    if (_isKinematic && (_moveTo || _turnTo)) {
        _body->SetTransform(_moveTo ? ToBox2D(*_moveTo) : _body->GetPosition(),
                            _turnTo ? *_turnTo * Math::DegToRad : _body->GetAngle());
    }
    // Taking the request out ends it after one step. The earlier velocity returns, so the body
    // does not coast on at the speed of the move, and what collisions did to that velocity
    // meanwhile is dropped.
    if (std::exchange(_moveTo, {})) _body->SetLinearVelocity(ToBox2D(Vector2(_ownVelocity)));
    if (std::exchange(_turnTo, {})) _body->SetAngularVelocity(_ownVelocity.z);

    if (const Vector2 now = FromBox2D(_body->GetPosition()); now != _shownPosition) SetPosition(now);
    // Read back from the transform, so that rounding on the way through it does not look like an
    // outside change to Load.
    _shownPosition = position();
    // The same product was handed to Box2D, so an unturned body compares equal and returns before
    // the line below could wipe out a tilt about x or y.
    if (_body->GetAngle() == _angle * Math::DegToRad) return;
    _angle = _body->GetAngle() * Math::RadToDeg;
    transform().SetRotation(Math::Euler({0, 0, _angle}));
    _shownRotation = transform().rotation();
}

} // namespace Engine
