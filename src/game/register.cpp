/*
 * Binds the game's component and asset types to the names under which content refers to them, then
 * hands over a start-up function. Each Add pairs a C++ type with a string, and the calls are
 * grouped by area: stage, items, characters, buildings, sites, upgrades and HUD. Most strings
 * equal the class name, while a few carry the namespace as a prefix. A type's name comes from
 * here; the names of its fields and callable methods come from its own Describe, where it has one.
 */
#include "game/register.h"

#include "engine/content/registry.h"
#include "game/boot/core.h"
#include "game/boot/manager.h"
#include "game/boot/stage_camera.h"
#include "game/buildings/action_spot.h"
#include "game/buildings/building.h"
#include "game/buildings/character_count_area.h"
#include "game/buildings/conveyor.h"
#include "game/buildings/multiple_choice_zone.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/resource_object_spot_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/buildings/swing_door.h"
#include "game/chapters/stage_script_ovenfast.h"
#include "game/characters/animal.h"
#include "game/characters/character.h"
#include "game/characters/disturb_controller.h"
#include "game/characters/manual_move_controller.h"
#include "game/characters/nav_mesh_move_controller.h"
#include "game/characters/path_move_controller.h"
#include "game/characters/pick_up_controller.h"
#include "game/hud/button.h"
#include "game/hud/countdown_item.h"
#include "game/hud/gauge.h"
#include "game/hud/icon_pin.h"
#include "game/hud/label_with_icon.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/progress_result.h"
#include "game/hud/setting_menu.h"
#include "game/hud/temporary_reward.h"
#include "game/hud/text_balloon.h"
#include "game/hud/toast_message.h"
#include "game/hud/ui.h"
#include "game/resources/item_parts.h"
#include "game/resources/resource_collector.h"
#include "game/resources/resource_object.h"
#include "game/resources/resource_provider.h"
#include "game/resources/stack_controller.h"
#include "game/spots/build_site.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/spots/progress_site.h"
#include "game/staff/staff_controller.h"
#include "game/stage/stage.h"
#include "game/stage/stage_setting.h"
#include "game/upgrades/building_upgrade_data.h"
#include "game/upgrades/character_upgrade_data.h"
#include "game/upgrades/temporary_reward_area.h"
#include "game/upgrades/temporary_reward_setting.h"
#include "game/upgrades/upgradable.h"
#include "game/upgrades/upgrade_changer.h"

namespace VavuroVero {

// A new component needs its header included above and a line here. Since Add is a template taking
// the type itself, a forward declaration is unlikely to be enough. Some types, such as StageLight
// and ObjectActiveSwitchSite, have no header of their own name in the list and arrive through
// another one.
void RegisterGame(Engine::Registry& registry) {
    registry.Add<Core>("Core");
    // The string is the key, not the C++ name. Renaming the class needs no change to it, whereas
    // changing the string, prefix included, cuts off content that still uses the old one.
    registry.Add<Manager>("VavuroVero.Manager");
    registry.Add<StageCamera>("StageCamera");
    registry.Add<StageLight>("StageLight");

    registry.Add<Stage>("Stage");
    registry.Add<StageSetting>("StageSetting");
    registry.Add<StageSettingCustomCode>("StageSettingCustomCode");

    registry.Add<StageScriptOvenfast>("StageScriptOvenfast");

    // An item is put together from several of these. StackableObject looks up ResourceObject,
    // ColliderController and RigidbodyController on its object at run time, so each part has to be
    // nameable on its own.
    registry.Add<ResourceObject>("ResourceObject");
    registry.Add<ResourceObjectIdKeeper>("ResourceObjectIdKeeper");
    registry.Add<PickableObject>("PickableObject");
    registry.Add<StackableObject>("StackableObject");
    registry.Add<RigidbodyController>("RigidbodyController");
    registry.Add<ColliderController>("ColliderController");
    registry.Add<StackController>("StackController");
    registry.Add<ResourceProvider>("ResourceProvider");
    registry.Add<ResourceCollector>("ResourceCollector");

    registry.Add<Character>("Character");
    registry.Add<ManualMoveController>("ManualMoveController");
    registry.Add<NavMeshMoveController>("NavMeshMoveController");
    registry.Add<PathMoveController>("PathMoveController");
    registry.Add<PickUpController>("PickUpController");
    registry.Add<DisturbController>("DisturbController");
    registry.Add<StaffController>("StaffController");
    registry.Add<Animal>("Animal");

    registry.Add<Building>("Building");
    registry.Add<CharacterCountArea>("CharacterCountArea");
    registry.Add<ActionSpot>("ActionSpot");
    registry.Add<SwingDoor>("SwingDoor");
    registry.Add<Conveyor>("Conveyor");
    registry.Add<ConveyorCarryTarget>("ConveyorCarryTarget");
    registry.Add<MultipleChoiceZone>("MultipleChoiceZone");
    registry.Add<ResourceTrash>("ResourceTrash");
    registry.Add<ResourceGeneratorBuilding>("ResourceGeneratorBuilding");
    registry.Add<ResourceObjectSpotBuilding>("ResourceObjectSpotBuilding");
    registry.Add<ResourceConverterBuilding>("ResourceConverterBuilding");
    registry.Add<StackCashRegisterBuilding>("StackCashRegisterBuilding");
    registry.Add<ResourceConsumeBuilding>("ResourceConsumeBuilding");

    registry.Add<BuildSite>("BuildSite");
    registry.Add<ObjectActiveSwitchSite>("ObjectActiveSwitchSite");
    registry.Add<BuildingUpgradeSpot>("BuildingUpgradeSpot");
    registry.Add<ProgressSite>("ProgressSite");

    registry.Add<BuildingUpgradeMasterData>("BuildingUpgradeMasterData");
    registry.Add<PlayerUpgradeMasterData>("PlayerUpgradeMasterData");
    registry.Add<StaffUpgradeMasterData>("StaffUpgradeMasterData");
    registry.Add<TemporaryRewardSetting>("TemporaryRewardSetting");
    registry.Add<TemporaryRewardArea>("TemporaryRewardArea");
    registry.Add<Upgradable>("Upgradable");
    registry.Add<UpgradeChanger>("UpgradeChanger");

    // UI's Describe also exposes methods by name, such as its click handlers, so those strings are
    // as much a contract with content as the one here.
    registry.Add<UI>("UI");
    // Button, Gauge and ToastMessage carry the prefix, but ProgressGauge does not; copy the exact
    // form when referring to them.
    registry.Add<Button>("VavuroVero.Button");
    registry.Add<Gauge>("VavuroVero.Gauge");
    registry.Add<ProgressGauge>("ProgressGauge");
    registry.Add<ToastMessage>("VavuroVero.ToastMessage");
    registry.Add<LabelWithIcon>("LabelWithIcon");
    registry.Add<MultipleChoice>("MultipleChoice");
    registry.Add<MultipleChoiceOption>("MultipleChoiceOption");
    registry.Add<IconPin>("IconPin");
    registry.Add<CountdownItem>("CountdownItem");
    registry.Add<SettingMenu>("SettingMenu");
    registry.Add<TextBalloon>("TextBalloon");
    registry.Add<TemporaryReward>("TemporaryReward");
    registry.Add<ProgressResult>("ProgressResult");

    // Passes the function's address without calling it. It is meant to run before the first scene,
    // by which time the names above have been registered.
    registry.BeforeFirstScene(&Core::InitBeforeSceneLoad);
}

} // namespace VavuroVero
