#pragma once

#include <string>

#include "engine/content/asset.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace Engine {
class SceneObject;
class Sprite;
} // namespace Engine

namespace VavuroVero {

/// The names go into analytics events and advertisement placements.
enum class TemporaryRewardType { PlayerSpeedPercent, PlayerCapacityPercent, MoneyCase, Gem };

struct TemporaryRewardData {
    static void Describe(Engine::Fields<TemporaryRewardData>& fields);

    std::string title;
    std::string subtitle;
    /// "{0}" stands for the value.
    std::string description;
    /// The template that is shown on the area.
    Engine::Ref<Engine::SceneObject> model;
    Engine::Ref<Engine::Sprite> windowIcon;
    Engine::Ref<Engine::Sprite> countdownIcon;
    /// A percentage or an amount; 0 or less when the code supplies it.
    int value = 0;
    float durationMinutes = 0;
};

class TemporaryRewardSetting final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<TemporaryRewardSetting>& fields);
    /// `GetData` of the game's one setting.
    static const TemporaryRewardData* Load(TemporaryRewardType type);

    /// Logs an error and gives null for a type without an entry.
    const TemporaryRewardData* GetData(TemporaryRewardType type) const;

    Quillmoor::SerializableDictionary<TemporaryRewardType, TemporaryRewardData> settings;
};

} // namespace VavuroVero
