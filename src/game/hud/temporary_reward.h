#pragma once

#include "engine/scene/behaviour.h"
#include "game/upgrades/temporary_reward_setting.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Image;
} // namespace Engine

namespace VavuroVero {

class Button;
class Stage;

/// The window that offers a timed reward for gems or for an advertisement.
class TemporaryReward final : public Engine::Behaviour {
public:
    using Type = TemporaryRewardType;

    static void Describe(Engine::Fields<TemporaryReward>& fields);

    void Show(Stage& stage, Type type, int requiredGems, int value);
    void Hide();
    void OnClickGemButton();
    void OnClickAdButton();
    /// Grants what is on offer.
    void SetReward() { Grant(_type, _value); }

private:
    void Grant(Type type, int value);
    std::string placement() const;

    Quillmoor::UI::TextWrapper _title;
    Quillmoor::UI::TextWrapper _subtitle;
    Quillmoor::UI::TextWrapper _description;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::SceneObject> _durationRoot;
    Quillmoor::UI::TextWrapper _durationText;
    Engine::Ref<Button> _gemButton;

    Engine::Ref<Stage> _stage;
    Type _type{};
    int _value = 0;
    int _requiredGems = 0;
};

} // namespace VavuroVero
