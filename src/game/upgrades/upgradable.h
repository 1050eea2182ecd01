#pragma once

#include "engine/scene/behaviour.h"

namespace VavuroVero {

/// Switches a building between its original model and one model for each upgrade option.
class Upgradable final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Upgradable>& fields);

    /// -1 for the original.
    void SetUpgrade(int index);
    bool HasUpgraded() const { return !_originModel->isActiveSelf(); }

private:
    Engine::Ref<Engine::SceneObject> _originModel;
    std::vector<Engine::Ref<Engine::SceneObject>> _upgradedModel;
};

} // namespace VavuroVero
