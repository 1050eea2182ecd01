#pragma once

#include <deque>
#include <mutex>

#include "services/analytics/analytics.h"
#include "services/attribution/attribution_client.h"
#include "services/attribution/install_referrer.h"

namespace Velmora::HyperCasual {

/// An attribution result with its install referrer read.
struct AttributionInfo : AttributionResult {
    std::string ToString() const;
    /// The parameters of "zq_attribution".
    std::vector<Analytics::Param> ToParams() const;

    std::optional<FbInstallReferrerParameter> fbInstallReferrerParameters;
};

/// Carries results from the client's thread to the main one, in order.
class AttributionQueue {
public:
    /// Reads the result's install referrer and queues the record. A failure is logged, never thrown.
    void Receive(const AttributionResult& result);
    std::optional<AttributionInfo> TryTake();

private:
    std::mutex _mutex;
    std::deque<AttributionInfo> _records;
};

} // namespace Velmora::HyperCasual
