#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Rolls its object as it is moved: a quarter turn for every `_size` travelled, about the axis across the way.
class RollMove final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<RollMove>& fields);

    /// Takes the present position as the start, and turns back to the rotation it was created with.
    void Reset();
    /// Ground × way. The ground faces up in 3D, unless the way is mostly vertical; then, as in 2D, it faces back.
    static Engine::Vector3 GetRollAxis(const Engine::Vector3& previousPosition, const Engine::Vector3& currentPosition,
                                       bool is3D);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    /// The distance that turns it by 90 degrees. With 0 it does not turn.
    float _size = 1;
    bool _is3D = true;
    Engine::Quaternion _defaultRotation;
    Engine::Vector3 _previousPosition;
};

} // namespace Quillmoor
