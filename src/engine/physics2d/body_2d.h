#pragma once

#include <optional>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// Force acts for one physics step, Impulse at once.
enum class ForceMode2D { Force, Impulse };

/// Hands its object, with the 2D colliders on and below it, to the simulation of the x-y plane. Values that are not
/// finite are refused with a warning.
class Body2D final : public Component {
public:
    static void Describe(Fields<Body2D>& fields);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;

    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    Vector2 position() const;
    void SetPosition(const Vector2& position);
    /// Degrees about z.
    float rotation() const;
    void SetRotation(float degrees);

    /// Travels there during the next physics step, meeting what is in the way.
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    /// Degrees a second.
    float angularVelocity() const;

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();

private:
    friend class World2D;

    void OnEnable() override;
    void OnDisable() override;

    bool Check(const Vector2& value) const;
    /// Passes the fields and the transform on to Box2D.
    void Load();
    void BeginStep(float seconds);
    void EndStep();

    bool _isKinematic = false;
    b2Body* _body = nullptr;
    std::optional<Vector2> _moveTo;
    std::optional<float> _turnTo;
    /// What a move has set aside for its step: x, y and spin.
    Vector3 _ownVelocity;
    /// The transform as Box2D last saw it, and the angle in full turns and all.
    Vector2 _shownPosition;
    Quaternion _shownRotation;
    float _angle = 0;
};

} // namespace Engine
