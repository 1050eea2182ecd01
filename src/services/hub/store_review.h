#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Velmora::HyperCasual {

/// The store's in-app review. Each step answers on the main thread, now or in a later frame.
class IReviewClient {
public:
    struct Result {
        /// 0 for success.
        int errorCode = 0;
        /// What a request obtains and a launch needs.
        std::string reviewInfo;
    };
    using Completion = std::function<void(Result)>;

    virtual ~IReviewClient() = default;
    virtual void RequestFlow(Completion onDone) = 0;
    virtual void LaunchFlow(const std::string& reviewInfo, Completion onDone) = 0;
};

namespace StoreReview {

/// Runs the flow to its end, whatever that is: the store decides whether the player sees anything.
Engine::Routine CoRequestReview(std::function<void()> onComplete = {});
void RequestReview(Engine::Behaviour& runner, std::function<void()> onComplete);

} // namespace StoreReview
} // namespace Velmora::HyperCasual
