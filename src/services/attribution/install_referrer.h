#pragma once

#include <optional>
#include <span>
#include <string>

namespace Velmora::HyperCasual {

/// The advertisement that led to an install, as a social network reports it.
struct FbInstallReferrerParameter {
    struct Field {
        std::string_view name;
        std::string_view key;
        std::string FbInstallReferrerParameter::*member;
    };

    /// Every field with its name in the log and its JSON key, in order.
    static std::span<const Field> fields();
    std::string ToString() const;

    std::string adId;
    std::string adObjectiveName;
    std::string adgroupId;
    std::string adgroupName;
    std::string campaignId;
    std::string campaignName;
    std::string campaignGroupId;
    std::string campaignGroupName;
    std::string accountId;
    std::string publisherPlatform;
};

namespace AdjustFbInstallReferrerUtil {

/// Reads an install-referrer payload. It never throws: what is wrong with the text is logged as one exception. Any
/// thread may call it.
std::optional<FbInstallReferrerParameter> TryConvertFbInstallReferrer(std::string_view payload);

} // namespace AdjustFbInstallReferrerUtil
} // namespace Velmora::HyperCasual
