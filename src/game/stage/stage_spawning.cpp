/*
 * Brings characters and resource objects into the stage and takes them out again. Customers and
 * cashiers are made from a random template by SpawnCharacter, staff from their controller's
 * template, and both are registered through AddCharacter. A customer leaves by SendToExit, which
 * ends in RemoveCharacter. Resource templates and icons are sought in the stage's theme, then in
 * the default one, and kept by id, so later requests skip the loading.
 */
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/characters/character.h"
#include "game/characters/manual_move_controller.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"
#include "game/resources/stack_controller.h"
#include "game/staff/staff_controller.h"
#include "game/stage/stage.h"
#include "utils/random.h"
#include "utils/rich_text.h"

namespace VavuroVero {

using namespace Engine;

void Stage::AddCharacter(Character& character) {
    _characters.Add(character);
    // Having a ManualMoveController among its children is what makes a character the player's: it
    // becomes _playerCharacter and is given the saved player data, while the others get null.
    if (const auto mover = character.FindInChildren<ManualMoveController>()) {
        _playerCharacter = character;
        character.Init(*this, _data->playerCharacterData());
        _moves.Add(mover);
    } else {
        character.Init(*this, nullptr);
    }

    // Characters never push one another.
    if (!character.collider()) return;
    // The newcomer is paired with those already present, so adding one at a time covers each pair.
    // It is in the list itself by now, hence the check against its own address.
    for (const auto& other : _characters) {
        if (other != &character && other->collider())
            Physics::IgnoreCollision(*character.collider(), *other->collider());
    }
}

void Stage::RemoveCharacter(Character& character) {
    _characters.Remove(character);
    _moves.Remove(character.TryGetManualMoveController());
    // Called while the object is still active. Afterwards the object is switched off, not
    // destroyed.
    character.OnRemoveFromStage();
    character.gameObject().SetActive(false);
}

Ref<Character> Stage::TrySpwanCustomer(CustomerType customerType) {
    // A type without templates gives null and logs nothing, so the caller has to expect it.
    if (!_customerPrefabLists.ContainsKey(customerType) || _customerPrefabLists.at(customerType).empty())
        return nullptr;
    return SpawnCharacter(Utils::GetRandom(_customerPrefabLists.at(customerType)));
}

Ref<StaffController> Stage::SpawnStaff() {
    if (_staffPrefabs.empty()) {
        Log::Error("{} has no _staffPrefabs, so nobody can be hired.", name());
        return nullptr;
    }
    const auto staff = GetOrInstantiate(Utils::GetRandom(_staffPrefabs));
    _staffs.Add(staff);
    if (const auto character = staff->Find<Character>()) {
        AddCharacter(*character);
        // Warp comes after AddCharacter, so the character has been through Init before it is
        // placed. The appear position is local to the stage and is turned into world space here.
        if (const auto mover = character->TryGetMoveToDestination())
            mover->Warp(transform().TransformPoint(_staffAppearLocalPosition));
    }
    // The new member is already counted, so the first one hired gets 1 and the next 2.
    staff->SetMovePriority(_staffs.Count());
    return staff;
}

Ref<Character> Stage::SpawnCashier() {
    if (!_cashierPrefabs.empty()) return SpawnCharacter(Utils::GetRandom(_cashierPrefabs));
    Log::Error("{} has no _cashierPrefabs, so nobody can be hired.", name());
    return nullptr;
}

Ref<Character> Stage::SpawnCharacter(const Ref<Character>& prefab) {
    if (!prefab) return nullptr;
    const auto character = GetOrInstantiate(prefab);
    AddCharacter(*character);
    return character;
}

Vector3 Stage::GetExitPosition(CustomerType customerType) const {
    if (_exitPositionLists.ContainsKey(customerType) && !_exitPositionLists.at(customerType).empty()) {
        return Utils::GetRandom(_exitPositionLists.at(customerType));
    }
    // The type has no exit of its own, so the first other type with a non-empty list lends one at
    // random, which lets the customer still leave.
    for (const auto& [type, exits] : _exitPositionLists) {
        if (exits.empty()) continue;
        Log::Error("お客タイプ:{}の出口が定義されていなかったので、{}の出口をランダムで使います。",
                   EnumName(customerType), EnumName(type));
        return Utils::GetRandom(exits);
    }
    Log::Error("出口が定義されていません。");
    return {};
}

void Stage::SendToExit(Character& customer, CustomerType customerType) {
    const auto mover = customer.TryGetMoveToDestination();
    // Without a mover there is no arrival to wait for, so the customer is removed at once.
    // Otherwise the callback given to MoveTo removes it.
    if (!mover) return RemoveCharacter(customer);
    mover->MoveTo(
        GetExitPosition(customerType), 0.5f,
        [self = Ref(this), leaving = Ref(customer)](IMoveToDestination&) { self->RemoveCharacter(*leaving); });
}

Ref<ResourceObject> Stage::LoadPrefab(int resourceId) {
    if (const auto known = _resourcePrefabs.find(resourceId); known != _resourcePrefabs.end()) return known->second;
    // The id is padded to three digits: 7 ends in ResourceObject_007, and 1234 stays whole. The
    // leading slash joins the path to either theme's name.
    const std::string path = fmt::format("/Prefabs/ResourceObjects/ResourceObject_{:03}", resourceId);
    auto prefab = Content::Load<ResourceObject>(_themeName + path);
    if (!prefab) {
        Log::Info(
            "テーマ:{}"
            "のリソースオブジェクトが見つからなかったので、デフォルトテーマのリソースオブジェクトを使用します。 ID:{}",
            _themeName, resourceId);
        prefab = Content::Load<ResourceObject>(_defaultThemeName + path);
    }
    // A failed load is stored too, so a missing id is searched for and logged once, and later
    // calls return the stored null.
    return _resourcePrefabs[resourceId] = prefab;
}

Ref<Sprite> Stage::LoadResourceIcon(int resourceId) {
    if (const auto known = _resourceIcons.find(resourceId); known != _resourceIcons.end()) return known->second;
    const std::string path = fmt::format("/Sprites/Icons/ResourceIcons/{:03}", resourceId);
    auto icon = Content::Load<Sprite>(_themeName + path);
    if (!icon) {
        Log::Info(
            "テーマ:{}のリソースアイコンが見つからなかったので、デフォルトテーマのリソースアイコンを使用します。 "
            "ID:{}\n{}",
            _themeName, resourceId, _themeName + path);
        icon = Content::Load<Sprite>(_defaultThemeName + path);
    }
    return _resourceIcons[resourceId] = icon;
}

Ref<ResourceObject> Stage::GetResourceObject(int resourceId) {
    const auto prefab = LoadPrefab(resourceId);
    if (!prefab) return nullptr;
    const auto item = GetOrInstantiate(prefab);
    if (const auto box = item->TryGetStackController()) box->SetStage(*this);
    return item;
}

void Stage::ReleaseResourceObject(ResourceObject& item) {
    // LoadPrefab gives the same stored template that GetResourceObject used, and this is the key
    // that leads the item back to its own pool. Without a template or pools nothing happens to the
    // item.
    if (const auto prefab = LoadPrefab(item.id()); prefab && _prefabPools) _prefabPools->Release(prefab, item);
}

std::string Stage::GetResourceIconTag(int resourceId) const {
    // Gems and money have one icon name for all themes. Others carry the theme's name and the
    // padded id, so id 7 ends in ResourceObject_007.
    if (resourceId == Const::GemResourceID) return Utils::ToRichSpriteName("Icon_Gem");
    if (resourceId == Const::MoneyResourceID) return Utils::ToRichSpriteName("Icon_Cash");
    return Utils::ToRichSpriteName(fmt::format("Icon_{}_ResourceObject_{:03}", _themeName, resourceId));
}

} // namespace VavuroVero
