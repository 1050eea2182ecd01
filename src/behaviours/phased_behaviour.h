#pragma once

#include "engine/scene/behaviour.h"
#include "utils/update_type.h"

namespace Quillmoor {

/// A behaviour with one step, which it takes in each phase that its content has chosen.
class PhasedBehaviour : public Engine::Behaviour {
    virtual UpdateType phases() const = 0;
    virtual void OnPhase() = 0;

    void OnUpdate() final;
    void OnLateUpdate() final;
    void OnFixedUpdate() final;
};

} // namespace Quillmoor
