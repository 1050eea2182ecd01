/*
 * Finds this build's edition in the publisher settings loaded from content. BuildSetting::current
 * asks GetSetting for CurrentEdition, which searches the table that PublisherSettings::Current
 * loads. A missing asset and a missing edition both end in a ContentError, with different
 * messages.
 */
#include "services/keys/build_setting.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/guard.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr std::string_view SettingsPath = "Settings/Publisher";
// Must equal the sceneFileName of one edition exactly, case included; appName plays no part in the
// match.
constexpr std::string_view CurrentEdition = "IvoryShop";

} // namespace

void BuildSetting::Describe(Fields<BuildSetting>& fields) {
    fields.Add("appName", &BuildSetting::appName);
    fields.Add("bundleIdentifier", &BuildSetting::bundleIdentifier);
    fields.Add("sceneFileName", &BuildSetting::sceneFileName);
    fields.Add("adjustAppToken", &BuildSetting::adjustAppToken);
    fields.Add("adjustEngagementEventToken", &BuildSetting::adjustEngagementEventToken);
    fields.Add("interstitialAdUnitId", &BuildSetting::interstitialAdUnitId);
    fields.Add("rewardedAdUnitId", &BuildSetting::rewardedAdUnitId);
}

const BuildSetting& BuildSetting::current() {
    const BuildSetting* setting = GetSetting(CurrentEdition);
    if (!setting) throw ContentError(fmt::format("{}.json has no edition for {}", SettingsPath, CurrentEdition));
    return *setting;
}

// The result points into the loaded asset's vector, so it is good only while that asset lives and
// its editions are not changed. Of duplicates, the first is returned.
const BuildSetting* BuildSetting::GetSetting(std::string_view sceneName) {
    const auto& editions = PublisherSettings::Current().editions;
    const auto found = std::ranges::find(editions, sceneName, &BuildSetting::sceneFileName);
    return found == editions.end() ? nullptr : &*found;
}

void PublisherSettings::Describe(Fields<PublisherSettings>& fields) {
    fields.Add("adSdkKey", &PublisherSettings::adSdkKey);
    fields.Add("editions", &PublisherSettings::editions);
}

const PublisherSettings& PublisherSettings::Current() {
    const auto settings = Content::Load<PublisherSettings>(SettingsPath);
    if (!settings) throw ContentError(fmt::format("{}.json is missing", SettingsPath));
    return *settings;
}

} // namespace VavuroVero
