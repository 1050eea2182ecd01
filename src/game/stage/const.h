#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/core/type_name.h"

namespace VavuroVero {

namespace Const {

inline constexpr int MoneyResourceID = 0;
inline constexpr int GemResourceID = 10;

enum class ResourceType { None, Money, Material, Product, Garbage };
/// The values are the resource ids.
enum class Currency { Money = MoneyResourceID, Gem = GemResourceID };
enum class PlayerUpgradeType { Speed, Capacity, Profits };
enum class StaffUpgradeType { Speed, Capacity, Employ };

/// Markup for the icon that marks an advertisement.
std::string videoPlayIconTag();

/// Gems are `None`.
ResourceType GetResourceType(int id);
/// "01:30"
std::string GetMinSecondTimeString(float second);

template <class T>
Engine::Ref<T> LoadMasterData() {
    return Engine::Content::Load<T>("MasterData/" + Engine::TypeName(typeid(T)));
}

} // namespace Const

} // namespace VavuroVero
