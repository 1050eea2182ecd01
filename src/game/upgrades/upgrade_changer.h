#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Button;
} // namespace Engine

namespace VavuroVero {

class BuildingUpgradeSpot;
class Stage;

/// An area beside an upgraded building. Its button offers the other options of the same level.
class UpgradeChanger final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<UpgradeChanger>& fields);

    void Init(Stage& stage);

private:
    void OnTriggerEnter(Engine::Collider& other) override { ShowButtonFor(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { ShowButtonFor(other, false); }
    void ShowButtonFor(const Engine::Collider& other, bool isShown);
    void OnClickChange();

    Engine::Ref<BuildingUpgradeSpot> _buildingUpgradeSpot;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Stage> _stage;
};

} // namespace VavuroVero
