/*
 * Answers the ad and attribution keys from an edition's settings copied at construction, while the
 * SDK key is read from the publisher settings on each call.
 */
#pragma once

#include "services/keys/ad_keys.h"
#include "services/keys/build_setting.h"

namespace VavuroVero {

/// The identifiers of this build's edition.
class AdKeys : public Velmora::AdKeys {
public:
    Key AdSdkKey() const override { return PublisherSettings::Current().adSdkKey; }
    Key InterstitialAdUnitId() const override { return _buildSetting.interstitialAdUnitId; }
    Key RewardedAdUnitId() const override { return _buildSetting.rewardedAdUnitId; }
    Key BannerAdUnitId() const override { return ""; }
    Key AdjustAppToken() const override { return _buildSetting.adjustAppToken; }
    // AdjustGenericEventToken has no override here, so it yields the base's nullopt.
    Key AdjustEngagementEventToken() const override { return _buildSetting.adjustEngagementEventToken; }
    Key AdjustLevelEndEventToken() const override { return ""; }
    Key AdjustLevelLoopEventToken() const override { return ""; }
    Key AdjustLevelStartEventToken() const override { return ""; }
    Key AdjustSessionStartEventToken() const override { return ""; }
    Key FbAppId() const override { return ""; }

private:
    // Making the object throws ContentError if the publisher settings or the edition are missing.
    BuildSetting _buildSetting = BuildSetting::current();
};

} // namespace VavuroVero
