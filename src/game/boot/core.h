#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Velmora::HyperCasual {
class SystemService;
}

namespace VavuroVero {

class ToastMessage;

/// The boot object: made before the first scene and kept for good, it is the game's one door to the publisher's
/// services and to the toast.
class Core final : public Engine::Behaviour {
public:
    static void InitBeforeSceneLoad();
    /// Empty until the boot object has been made.
    static Engine::Ref<Core> instance();

    Engine::Ref<Velmora::HyperCasual::SystemService> systemService() const { return _systemService; }
    Engine::Ref<ToastMessage> toastMessage() const { return _toastMessage; }

    /// False when no advertisement is ready or one is on its way already. Otherwise the callback is told, once, whether
    /// the reward was earned.
    bool TryShowRewardedAd(std::string placement, std::function<void(bool)> receiveReward);
    /// From that call until the callback. Nothing else may be bought meanwhile, or one offer would pay twice.
    bool isShowingRewardedAd() const { return _isShowingRewardedAd; }
    /// The hub decides whether anything is shown.
    void TryShowInterstitial(float interval);

private:
    void OnCreate() override;
    void Init();
    Engine::Routine CoShowRewardedAd(std::string placement, std::function<void(bool)> receiveReward);

    Engine::Ref<Velmora::HyperCasual::SystemService> _systemService;
    Engine::Ref<ToastMessage> _toastMessage;
    bool _isShowingRewardedAd = false;
};

} // namespace VavuroVero
