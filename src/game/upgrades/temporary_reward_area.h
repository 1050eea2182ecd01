#pragma once

#include "engine/scene/behaviour.h"
#include "game/upgrades/temporary_reward_setting.h"
#include "toolkit/components/text_wrapper.h"

namespace VavuroVero {

class Stage;

/// A reward that lies on the floor for a while. Standing still on it opens the reward window.
class TemporaryRewardArea final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<TemporaryRewardArea>& fields);

    void Init(Stage& stage, TemporaryRewardType type);
    void Show(int value, float duration);
    void Hide() { gameObject().SetActive(false); }
    TemporaryRewardType rewardType() const { return _type; }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Quillmoor::UI::TextWrapper _rewardText;
    Engine::Ref<Engine::Transform> _modelRoot;

    Engine::Ref<Stage> _stage;
    TemporaryRewardType _type{};
    int _value = 0;
    /// The window opens once for each visit, and the area waits for the visit to end.
    bool _canShowWindow = true;
    bool _firstEvent = true;
    float _timer = 0;
};

} // namespace VavuroVero
