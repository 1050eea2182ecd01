/*
 * Declares a component that keeps a rectangle's layout equal to another's, value by value, in the
 * phases that its field selects.
 */
#pragma once

#include "behaviours/phased_behaviour.h"
#include "utils/update_type.h"

namespace Engine {
class RectTransform;
}

namespace Quillmoor {

/// Copies another rectangle's layout to its own.
class RectTransformSynchronizer final : public PhasedBehaviour {
public:
    static void Describe(Engine::Fields<RectTransformSynchronizer>& fields);

    /// Does nothing before its first frame.
    void Execute();

private:
    void OnStart() override;
    UpdateType phases() const override { return _updateType; }
    void OnPhase() override { Execute(); }

    // Only read from; the copying goes one way.
    Engine::Ref<Engine::RectTransform> _target;
    UpdateType _updateType = UpdateType::Update;
    bool _syncAnchoredPosition = true;
    bool _syncSizeDelta = true;
    bool _syncAnchorMin = true;
    bool _syncAnchorMax = true;
    bool _syncPivot = true;
    // Filled by OnStart and not among the described fields, so it does not come from content.
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

} // namespace Quillmoor
