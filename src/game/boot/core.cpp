/*
 * Boots the object that outlives scene loads and runs rewarded advertisements through the hub.
 * `InitBeforeSceneLoad` makes and publishes it, and `OnCreate` finds its services. A rewarded
 * request is accepted or refused at once, while a routine waits for the outcome and then reports
 * it.
 */
#include "game/boot/core.h"

#include "engine/content/content.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"
#include "game/hud/toast_message.h"
#include "services/hub/ab_test.h"
#include "services/hub/system_service.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr int FrameRate = 60;

struct Instance {
    Ref<Core> core;
};

} // namespace

void Core::InitBeforeSceneLoad() {
    Time::SetTargetFrameRate(FrameRate);
    const auto prefab = Content::Load<Core>("Prefabs/Core");
    if (!prefab) throw ContentError("Prefabs/Core.json is missing, or has no Core on its root.");
    const auto core = Instantiate(prefab);
    Shared<Instance>().core = core;
    Scenes::KeepAcrossLoads(core->gameObject());
}

Ref<Core> Core::instance() { return Shared<Instance>().core; }

void Core::OnCreate() {
    Time::SetTargetFrameRate(FrameRate);
    Init();
}

void Core::Init() {
    // The service must be found and started before the first advertisement is asked for.
    _systemService = FindInChildren<Velmora::HyperCasual::SystemService>();
    _systemService->ManualStart(AbTest::entries());
    _systemService->LoadRewarded();
    _toastMessage = FindInChildren<ToastMessage>();
}

bool Core::TryShowRewardedAd(std::string placement, std::function<void(bool)> receiveReward) {
    if (_isShowingRewardedAd || !_systemService->RewardedReady()) return false;
    // Refused requests send no event. `placement` is used here before it is moved away below.
    _systemService->SendEvent("reward_start", placement);
    Run(CoShowRewardedAd(std::move(placement), std::move(receiveReward)));
    return true;
}

// The parameters are values because the routine goes on after its caller has returned, when
// references would dangle.
Routine Core::CoShowRewardedAd(std::string placement, std::function<void(bool)> receiveReward) {
    // A routine of its own, so that a failure inside it cannot leave the flag set.
    _isShowingRewardedAd = true;
    const RoutineHandle showing = Run(_systemService->CoShowRewarded(placement));
    co_await showing;
    // Cleared before the callback runs, so the callback already sees the showing as over.
    _isShowingRewardedAd = false;

    _systemService->LoadRewarded();
    const bool isEarned = _systemService->LastRewardedReceived();
    // An advertisement that earned nothing leaves the interstitial timer alone, but the callback
    // still hears false.
    if (isEarned) {
        _systemService->SendEvent("reward_received", placement);
        _systemService->ResetInterstitialTimer();
    }
    if (receiveReward) receiveReward(isEarned);
}

void Core::TryShowInterstitial(float interval) { Run(_systemService->CoTryShowInterstitial(interval)); }

} // namespace VavuroVero
