#pragma once

#include "behaviours/phased_behaviour.h"

namespace Quillmoor {

/// Keeps its object where another is, in the phases chosen.
class SyncPosition final : public PhasedBehaviour {
public:
    static void Describe(Engine::Fields<SyncPosition>& fields);

    /// Does nothing without a target.
    void Sync();

private:
    UpdateType phases() const override { return _updateType; }
    void OnPhase() override { Sync(); }

    Engine::Ref<Engine::Transform> _target;
    UpdateType _updateType = UpdateType::LateUpdate;
};

} // namespace Quillmoor
