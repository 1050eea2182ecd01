#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Quillmoor::Prototype {

/// A chest whose lid swings open.
class Chest final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Chest>& fields);

    /// Shuts the lid at once, then opens it over the duration.
    Tween::Handle PlayOpen(float duration);
    /// Shuts the lid at once.
    void Close();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Transform> _lid;
    /// Euler degrees of the open lid.
    Engine::Vector3 _openRotation{135, 0, 0};
    /// The lid's local rotation when the chest was made.
    Engine::Quaternion _defaultRotation;
};

} // namespace Quillmoor::Prototype
