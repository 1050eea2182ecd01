/*
 * Finds the texts, model, icons and numbers of a reward type in the game's one settings asset.
 * `Load` fetches the asset and passes the type on to `GetData`, which searches the dictionary.
 */
#include "game/upgrades/temporary_reward_setting.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/stage/const.h"

namespace VavuroVero {

using namespace Engine;

void TemporaryRewardData::Describe(Fields<TemporaryRewardData>& fields) {
    fields.Add("title", &TemporaryRewardData::title);
    fields.Add("subtitle", &TemporaryRewardData::subtitle);
    fields.Add("description", &TemporaryRewardData::description);
    fields.Add("model", &TemporaryRewardData::model);
    fields.Add("windowIcon", &TemporaryRewardData::windowIcon);
    fields.Add("countdownIcon", &TemporaryRewardData::countdownIcon);
    fields.Add("value", &TemporaryRewardData::value);
    fields.Add("durationMinutes", &TemporaryRewardData::durationMinutes);
}

void TemporaryRewardSetting::Describe(Fields<TemporaryRewardSetting>& fields) {
    fields.Add("settings", &TemporaryRewardSetting::settings);
}

const TemporaryRewardData* TemporaryRewardSetting::Load(TemporaryRewardType type) {
    return Const::LoadMasterData<TemporaryRewardSetting>()->GetData(type);
}

const TemporaryRewardData* TemporaryRewardSetting::GetData(TemporaryRewardType type) const {
    // The pointer leads into `settings` itself, so it holds only as long as the entry stays there.
    // Callers must expect null for a type without an entry, as `TemporaryRewardArea::Init` does by
    // leaving out the model.
    if (settings.ContainsKey(type)) return &settings.at(type);
    Log::Error("TemporaryRewardSettingに{0}の設定がありません", EnumName(type));
    return nullptr;
}

} // namespace VavuroVero
