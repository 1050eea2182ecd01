#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields_fwd.h"

namespace VavuroVero {

/// One edition of the game, and the identifiers by which the outside services know it.
struct BuildSetting {
    static void Describe(Engine::Fields<BuildSetting>& fields);

    /// This build's edition. Throws ContentError when the table lacks it.
    static const BuildSetting& current();
    /// Null when no edition has exactly that stage scene.
    static const BuildSetting* GetSetting(std::string_view sceneName);

    std::string iconName() const { return "AppIcon_" + sceneFileName; }

    std::string appName;
    std::string bundleIdentifier;
    std::string sceneFileName;
    std::string adjustAppToken;
    std::string adjustEngagementEventToken;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};

/// The asset "Settings/Publisher".
class PublisherSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<PublisherSettings>& fields);

    /// Throws ContentError when the content has none.
    static const PublisherSettings& Current();

    /// A secret: keep it out of the log.
    std::string adSdkKey;
    std::vector<BuildSetting> editions;
};

} // namespace VavuroVero
