#pragma once

#include "game/buildings/building.h"
#include "game/spots/unlock_spot_base.h"

namespace VavuroVero {

/// Raises a building, or hires a staff member, once it is paid.
class BuildSite final : public UnlockSpotBase, public IUseBuidling {
public:
    static void Describe(Engine::Fields<BuildSite>& fields);

    Engine::Ref<Building> build() const { return _build; }
    Engine::Ref<Building> targetBuilding() const override { return _build; }
    void SetBuilding(Building& building) override { _build = building; }

    void Unlock(bool isSilent) override;
    void HideUnlockTarget() override;
    bool IsUnlocked() const override;

private:
    /// A paid site stays hidden, whoever switches it on.
    void OnEnable() override;
    void HireStaff();

    Engine::Ref<Building> _build;
    /// Hires instead of building.
    bool _spawnStaff = false;
    Engine::Ref<Engine::AudioClip> _buildSound;
};

/// Switches objects on and off once it is paid.
class ObjectActiveSwitchSite final : public UnlockSpotBase {
public:
    static void Describe(Engine::Fields<ObjectActiveSwitchSite>& fields);

    void Unlock(bool) override { Switch(true); }
    void HideUnlockTarget() override { Switch(false); }
    bool IsUnlocked() const override { return CanUnlock(); }

private:
    void Switch(bool isUnlocked);

    std::vector<Engine::Ref<Engine::SceneObject>> _activateTargets;
    std::vector<Engine::Ref<Engine::SceneObject>> _inactivateTargets;
};

} // namespace VavuroVero
