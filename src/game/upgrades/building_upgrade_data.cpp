/*
 * Looks up a building's upgrade options by level and turns them into rich text. Levels count from
 * zero as indexes into levelData, and the lookups return views or pointers into that table, which
 * hold only while it is left unchanged. Validate writes readable names into the same table, using
 * the descriptions that the parameters give of themselves.
 */
#include "game/upgrades/building_upgrade_data.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "utils/rich_text.h"

namespace VavuroVero {

using namespace Engine;

namespace {

std::string Highlight(std::string_view text) {
    return Utils::ToRichColorTag(text, BuildingUpgradeParameter::effectColor);
}

} // namespace

void BuildingUpgradeParameter::Describe(Fields<BuildingUpgradeParameter>& fields) {
    fields.Add("displayName", &BuildingUpgradeParameter::displayName);
    fields.Add("upgradeType", &BuildingUpgradeParameter::upgradeType);
    fields.Add("value", &BuildingUpgradeParameter::value);
}

std::string BuildingUpgradeParameter::GetDescription() const {
    // Only the amount is coloured: SpeedPercent with 20 gives SPEED in plain text and +20%
    // highlighted. The return after the switch is reached by a value outside the four cases.
    switch (upgradeType) {
        case BuildingUpgradeType::SpeedPercent: return "SPEED " + Highlight(fmt::format("+{0}%", value));
        case BuildingUpgradeType::Capacity: return "CAPACITY " + Highlight(fmt::format("+{0}", value));
        case BuildingUpgradeType::SalePricePercent: return "SALE PRICE " + Highlight(fmt::format("+{0}%", value));
        case BuildingUpgradeType::SalePrice: return "SALE PRICE " + Highlight(fmt::format("+{0}", value));
    }
    return "Unknown UpgradeType";
}

void BuildingOptionData::Describe(Fields<BuildingOptionData>& fields) {
    fields.Add("displayName", &BuildingOptionData::displayName);
    fields.Add("icon", &BuildingOptionData::icon);
    fields.Add("requiredGem", &BuildingOptionData::requiredGem);
    fields.Add("requiredRewardAd", &BuildingOptionData::requiredRewardAd);
    fields.Add("useAutoOperatorAfterUpgrade", &BuildingOptionData::useAutoOperatorAfterUpgrade);
    fields.Add("upgradeParameters", &BuildingOptionData::upgradeParameters);
    fields.Add("starIncreaseAmount", &BuildingOptionData::starIncreaseAmount);
}

std::string BuildingOptionData::GetEffectDescription(bool isUpgraded) const {
    // The line about the expert appears only before the upgrade is bought. Each line ends in a
    // break, so any text that is not empty does too.
    std::string text = !isUpgraded && useAutoOperatorAfterUpgrade ? "Hire an " + Highlight("expert") + "\n" : "";
    for (const BuildingUpgradeParameter& parameter : upgradeParameters) text += parameter.GetDescription() + "\n";
    return text;
}

std::string BuildingOptionData::GetStarDescription(int amount) {
    // Zero or less shows a dash, while 3 shows +3.
    return Utils::ToRichSpriteName("Icon_ProgressGauge_Star") + " " +
           Highlight(amount <= 0 ? "-" : fmt::format("+{0}", amount));
}

void BuildingLevelData::Describe(Fields<BuildingLevelData>& fields) {
    fields.Add("levelName", &BuildingLevelData::levelName);
    fields.Add("upgradeOptions", &BuildingLevelData::upgradeOptions);
}

void BuildingUpgradeMasterData::Describe(Fields<BuildingUpgradeMasterData>& fields) {
    fields.Add("levelData", &BuildingUpgradeMasterData::levelData);
}

std::span<const BuildingOptionData> BuildingUpgradeMasterData::GetUpgradeOptionDataList(int level) const {
    // This has to come before the clamp, whose upper bound would be -1 for an empty table, below
    // its lower one.
    if (levelData.empty()) return {};
    // Levels out of range take the nearest entry: with three levels, 5 reads index 2 and -1 reads
    // index 0.
    return levelData[std::clamp<std::ptrdiff_t>(level, 0, std::ssize(levelData) - 1)].upgradeOptions;
}

std::span<const BuildingOptionData> BuildingUpgradeMasterData::GetNextLevelUpgradeOptionDataList(int level) const {
    if (!IsMaxLevel(level)) return GetUpgradeOptionDataList(level + 1);
    Log::Warning("この施設はすでに最大レベルです");
    // At the top level the current options are returned again, so the caller still gets a list.
    return GetUpgradeOptionDataList(level);
}

const BuildingOptionData* BuildingUpgradeMasterData::GetUpgradeOptionData(int level, int index) const {
    const auto options = GetUpgradeOptionDataList(level);
    // The level is clamped but the index is not: with two options, index 2 or -1 gives null, as
    // does any index when there are no options.
    return index >= 0 && index < std::ssize(options) ? &options[index] : nullptr;
}

void BuildingUpgradeMasterData::Validate() {
    int number = 0;
    for (BuildingLevelData& level : levelData) {
        // Names start at 1 while indexes start at 0, so level index 0 is called Level 1. Existing
        // names are overwritten on each run.
        level.levelName = fmt::format("Level {0}", ++number);
        for (BuildingOptionData& option : level.upgradeOptions) {
            std::string effects;
            for (BuildingUpgradeParameter& parameter : option.upgradeParameters) {
                parameter.displayName = parameter.GetDescription();
                effects += parameter.displayName + " ";
            }
            effects += "★ " + Highlight(fmt::format("+{0}", option.starIncreaseAmount));
            const std::string price = option.IsPremium() ? fmt::format(" (Gem {0})", option.requiredGem) : " (無料)";
            // Apart from colour tags, a free option with SpeedPercent 20, 2 stars, no operator and
            // an icon named Fan reads: (無料) => Staff:False SPEED +20% ★ +2 [Fan]. Without an icon
            // the brackets stay empty.
            option.displayName =
                fmt::format("{0} => Staff:{1} {2} [{3}]", price, option.useAutoOperatorAfterUpgrade ? "True" : "False",
                            effects, option.icon ? option.icon->name() : "");
        }
    }
}

} // namespace VavuroVero
