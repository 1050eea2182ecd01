/*
 * Turns an attribution result into a log text, a list of analytics parameters and a queued record.
 * `Receive` has the raw referrer text parsed, logs the combined record and appends it, while
 * `TryTake` removes from the other end, so records leave in the order they came. The mutex guards
 * the deque alone.
 */
#include "services/attribution/attribution_info.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Velmora::HyperCasual {

using namespace Engine;

std::string AttributionInfo::ToString() const {
    return fmt::format(
        "[AttributeionInfo]\n\tAdId: {}\n\tNetwork: {}\n\tAdGroup: {}\n\tCampaign: {}\n\tCreative: {}\n"
        "\tClickLabel: {}\n\tTrackerName: {}\n\tTrackerToken: {}\n\tCostType: {}\n\tCostAmount: {}\n"
        "\tCostCurrency: {}\n\tFbInstallReferrer: {}\n{}",
        adId, network, adGroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
        costAmount.value_or(0), costCurrency, fbInstallReferrer,
        fbInstallReferrerParameters ? fbInstallReferrerParameters->ToString()
                                    : "FbInstallReferrerParameters is null\n");
}

std::vector<Analytics::Param> AttributionInfo::ToParams() const {
    std::vector<Analytics::Param> params{
        {"attr_ad_id", adId},
        {"attr_network", network},
        {"attr_ad_group", adGroup},
        {"attr_campaign", campaign},
        {"attr_creative", creative},
        {"attr_click_label", clickLabel},
        {"attr_tracker_name", trackerName},
        {"attr_tracker_token", trackerToken},
        {"attr_cost_type", costType},
        {"attr_cost_amount", costAmount.value_or(0)},
        {"attr_cost_currency", costCurrency},
        {"attr_fb_install_referrer", fbInstallReferrer},
    };
    // Without a parsed referrer the list ends at the twelve entries above.
    if (!fbInstallReferrerParameters) return params;
    for (const auto& field : FbInstallReferrerParameter::fields()) {
        // The table's key gets a prefix, so `campaign_id` is sent as `attr_fb_campaign_id`. A
        // field added to the table is sent too, with no change here.
        params.emplace_back(fmt::format("attr_fb_{}", field.key), (*fbInstallReferrerParameters).*field.member);
    }
    return params;
}

void AttributionQueue::Receive(const AttributionResult& result) {
    try {
        // Parsing and logging come before the lock, so a caller of `TryTake` waits for no more
        // than the push.
        const AttributionInfo info{result,
                                   AdjustFbInstallReferrerUtil::TryConvertFbInstallReferrer(result.fbInstallReferrer)};
        Log::Info(info.ToString());
        const std::scoped_lock lock(_mutex);
        _records.push_back(info);
    } catch (const std::exception& failure) {
        // Built from `result`, because `info` is out of scope here and may never have been
        // completed. ER is the text of the exception.
        Log::Exception(std::runtime_error(
            fmt::format("Ad={} G={} Ca={} Cl={} Cr={} N={} TN={} TT={} CA={} CC={} CT={} ER={} fb={}", result.adId,
                        result.adGroup, result.campaign, result.clickLabel, result.creative, result.network,
                        result.trackerName, result.trackerToken, result.costAmount.value_or(0), result.costCurrency,
                        result.costType, failure.what(), result.fbInstallReferrer)));
    }
}

std::optional<AttributionInfo> AttributionQueue::TryTake() {
    const std::scoped_lock lock(_mutex);
    if (_records.empty()) return std::nullopt;
    // The record is moved out before `pop_front` destroys its slot, all under one lock.
    std::optional<AttributionInfo> oldest = std::move(_records.front());
    _records.pop_front();
    return oldest;
}

} // namespace Velmora::HyperCasual
