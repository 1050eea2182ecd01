/*
 * Asks the store for a review in two steps, a request and then a launch that uses the request's
 * answer, and returns to the caller whether or not they succeed. Each step's callback fills a
 * shared slot, and the routine waits on that slot.
 */
#include "services/hub/store_review.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "services/client.h"

namespace Velmora::HyperCasual::StoreReview {

using namespace Engine;

namespace {

/// One step's answer, which may come after whoever asked is gone.
class Answer final : public Wait {
public:
    // The callback holds its own share of the slot, so an answer that arrives after this object is
    // destroyed still has somewhere to go.
    IReviewClient::Completion completion() const {
        return [slot = _result](IReviewClient::Result result) { *slot = std::move(result); };
    }
    bool IsOver() override { return _result->has_value(); }
    const IReviewClient::Result* operator->() const {
        const Slot& slot = *_result;
        if (!slot) throw std::logic_error("The answer has not come yet.");
        return &*slot;
    }

private:
    using Slot = std::optional<IReviewClient::Result>;
    std::shared_ptr<Slot> _result = std::make_shared<Slot>();
};

Routine CoRequestReviewImpl() {
    auto& client = Client<IReviewClient>();
    Answer request;
    client.RequestFlow(request.completion());
    co_await request;
    Log::Info("StoreReview: the request has completed.");
    // Any code but 0 ends the flow here, so a launch follows only a successful request.
    if (request->errorCode != 0) {
        Log::Error("StoreReview: the request failed with error {}.", request->errorCode);
        co_return;
    }

    Answer launch;
    client.LaunchFlow(request->reviewInfo, launch.completion());
    Log::Info("StoreReview: the flow is launched.");
    co_await launch;
    if (launch->errorCode != 0) Log::Error("StoreReview: the launch failed with error {}.", launch->errorCode);
    Log::Info("CoAndroidReview end : {}", launch->errorCode);
}

} // namespace

Routine CoRequestReview(std::function<void()> onComplete) {
    try {
        co_await CoRequestReviewImpl();
    } catch (...) {
        ReportCurrentException();
    }
    // Outside the `try` and after it, so the caller is told of the end even when a step threw.
    if (onComplete) onComplete();
}

void RequestReview(Behaviour& runner, std::function<void()> onComplete) {
    runner.Run(CoRequestReview(std::move(onComplete)));
}

} // namespace Velmora::HyperCasual::StoreReview
