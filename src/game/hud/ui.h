#pragma once

#include <map>
#include <optional>

#include "game/hud/countdown_item.h"
#include "game/hud/label_with_icon.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Quillmoor {
class PointerScaleAnimation;
class SpreadAndCollectAnimation;
} // namespace Quillmoor

namespace VavuroVero {

class Manager;
class MultipleChoice;
class MultipleChoiceOption;
class ProgressGauge;
class ProgressResult;
class SettingMenu;
class TemporaryReward;

/// The HUD: it owns the widgets, and is what the stage talks to.
class UI final : public Engine::Behaviour {
public:
    /// How far flying icons usually scatter, in the canvas's units.
    static constexpr float MinSpread = 100;
    static constexpr float MaxSpread = 300;

    static void Describe(Engine::Fields<UI>& fields);

    void Init(Manager& manager);
    MultipleChoice& multipleChoice() const { return *_multipleChoice; }
    ProgressResult& progressResult() const { return *_progressResult; }
    TemporaryReward& temporaryReward() const { return *_temporaryReward; }

    /// The counter of a resource, which is made on first use.
    LabelWithIcon& SetRightTopLabel(int resourceId, std::string_view text);
    /// Removes every counter.
    void FormatRightTopLabel();

    /// One image for each unit, but at least 1 and at most 30.
    Tween::Sequence PlaySpreadAndCollect(Engine::Ref<Engine::Sprite> sprite, const Engine::Vector2& fromScreenPosition,
                                         int amount, const Engine::Vector3& worldDestination, float minSpreadDistance,
                                         float maxSpreadDistance, std::optional<Engine::Vector2> imageSize = {});
    Tween::Sequence PlayCollectResource(int resourceId, const Engine::Vector3& fromScreenPosition, int amount,
                                        float minSpreadDistance, float maxSpreadDistance,
                                        std::optional<Engine::Vector2> imageSize = {});
    Tween::Sequence PlayCollectProgressStar(const Engine::Vector3& worldPosition, int amount, float minSpreadDistance,
                                            float maxSpreadDistance, std::optional<Engine::Vector2> imageSize = {});

    void SetProgressGaugeActive(bool isActive);
    void UpdateProgressGauge(int rank, int current, int maxValue);
    Tween::Handle PlayProgressGauge(int current, int maxValue, float duration);
    Tween::Sequence PlayProgressNumber(int current);

    /// Both give three blank cards; the first also opens the board.
    std::vector<Engine::Ref<MultipleChoiceOption>> ShowUpgrade();
    std::vector<Engine::Ref<MultipleChoiceOption>> UpdateUpgrade();
    void CloseMultipleChoiceUi();
    void MultipleChoiceOptionTest();

    /// Durations are in real time.
    void DisplayMessage(std::string_view text, float duration);
    void HideMessage();
    void DisplayWorldArrow(const Engine::Vector3& position, float duration);
    void HideWorldArrow();
    bool IsDiplayWorldArrow() const;
    /// Points the arrow at the player's feet to a world arrow that is out of view or under the HUD. Neither arrow is
    /// drawn where the HUD is.
    void UpdateByPlayerCharacterPosition(const Engine::Vector3& position);

    void SetDestinationButtonActive(bool isActive);
    Engine::Ref<CountdownItem> GetCountdownItem() { return _countdownItemPool.Get(); }

    void OnClickDestinationButton();
    void OnClickSettingButton();
    void OnClickCloseBoard();

private:
    /// Labels over the world are on the "UI" layer, which the camera leaves out while a screen covers the shop.
    void OnLateUpdate() override;
    bool IsShopCovered() const;

    /// Whether a shown part of the HUD lies over that screen rectangle.
    bool IsUnderHud(const Engine::Rect& screenRect) const;

    Quillmoor::ActivePoolingContainer<LabelWithIcon> _labelWithIconPool;
    Engine::Ref<ProgressGauge> _progressGauge;
    Quillmoor::UI::TextWrapper _messageText;
    Engine::Ref<Quillmoor::SpreadAndCollectAnimation> _spreadAndCollectAnimation;
    Engine::Ref<Engine::Sprite> _starSprite;
    Engine::Ref<Engine::Sprite> _billSprite;
    Engine::Ref<MultipleChoice> _multipleChoice;
    Engine::Ref<Engine::Canvas> _worldArrowCanvas;
    Engine::Ref<Engine::Transform> _worldGroundArrow;
    Engine::Ref<ProgressResult> _progressResult;
    Engine::Ref<TemporaryReward> _temporaryReward;
    Engine::Ref<Quillmoor::PointerScaleAnimation> _destinationButton;
    Quillmoor::ActivePoolingContainer<CountdownItem> _countdownItemPool;
    Engine::Ref<Quillmoor::PointerScaleAnimation> _settingButton;
    Engine::Ref<SettingMenu> _settingMenu;

    Engine::Ref<Manager> _manager;
    std::map<int, Engine::Ref<LabelWithIcon>> _resourceLabels;
    Tween::Handle _hideMessage;
    Tween::Handle _hideWorldArrow;
};

} // namespace VavuroVero
