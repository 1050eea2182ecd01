#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Hosts the moves of one object toward a point held in another object's frame.
class Chaser final : public Engine::Behaviour {
public:
    /// One pending move. Each step starts from where the last one left the chaser, so a chaser whose parent carries
    /// it meanwhile still goes a straight way through the world.
    class Updater {
    public:
        Updater(Engine::Ref<Engine::Transform> chaser, Engine::Ref<Engine::Transform> target,
                const Engine::Vector3& offsetTargetLocalPosition, float speed);

        void ChangeSpeed(float speed) { _speed = speed; }
        /// True once the chaser has arrived, or either object is gone.
        bool Update(float deltaTime);

    private:
        Engine::Ref<Engine::Transform> _chaser;
        Engine::Ref<Engine::Transform> _target;
        Engine::Vector3 _offsetTargetLocalPosition;
        /// Units per second.
        float _speed;
        Engine::Vector3 _prevPosition;
    };
};

} // namespace Quillmoor
