/*
 * Declares a component that stretches a rectangle in the phases its mode selects, and a static
 * form that works without an instance.
 */
#pragma once

#include "behaviours/phased_behaviour.h"
#include "utils/update_type.h"

namespace Engine {
class RectTransform;
}

namespace Quillmoor {

/// Stretches a rectangle from its own position toward another's.
class RectTransformStretcher final : public PhasedBehaviour {
public:
    using UpdateMode = UpdateType;

    static void Describe(Engine::Fields<RectTransformStretcher>& fields);

    static void StretchToTarget(Engine::RectTransform& rectTransform, const Engine::RectTransform& targetRectTransform,
                                bool stretchHorizontal, bool stretchVertical);

private:
    // Taken from a described field, so content decides when the stretching runs.
    UpdateType phases() const override { return _updateMode; }
    void OnPhase() override;

    // While this or the target is empty, a phase changes nothing.
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::RectTransform> _targetRectTransform;
    // With both axes off, a phase leaves the rectangle alone.
    bool _stretchHorizontal = true;
    bool _stretchVertical = true;
    UpdateMode _updateMode = UpdateMode::Update;
};

} // namespace Quillmoor
