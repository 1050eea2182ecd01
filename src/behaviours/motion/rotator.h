#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Spins its object about its own axes.
class Rotator final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Rotator>& fields);

private:
    void OnUpdate() override;

    /// Euler degrees per second.
    Engine::Vector3 _rotatePerSecond{0, 0, 360};
};

} // namespace Quillmoor
