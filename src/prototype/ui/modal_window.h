#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "prototype/ui/modal_window_item.h"
#include "toolkit/components/text_wrapper.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor::Prototype {

/// A window with a title and a list of option rows, from a pool, that opens in one of several ways.
class ModalWindow : public Engine::Behaviour {
public:
    enum class OpenType { NoAnimation, Fade, Pop, QuickPop };

    static void Describe(Engine::Fields<ModalWindow>& fields);

    /// While an opening animation runs.
    bool isPlayingOpen() const { return _isPlayingOpen; }

    ModalWindow& SetTitle(std::string_view title);
    void CollectAll();
    /// A row from the pool, prepared with these.
    Engine::Ref<ModalWindowItem> PrepareItem(std::function<void()> onClick, std::string_view title,
                                             Engine::Ref<Engine::Sprite> icon, std::optional<std::string_view> caption,
                                             int stars, std::string_view description);
    /// A row from the pool as it was left.
    Engine::Ref<ModalWindowItem> GetItem();

    /// Shows the window the way `_openType` says. An opening that is under way starts again.
    virtual void Open();
    /// Returns the rows to the pool and hides the window.
    virtual void Close();

    void SetOpenType(OpenType openType) { _openType = openType; }

protected:
    /// The background fades in, then the title and each row pop in turn.
    virtual void OpenFade();
    /// The whole window grows out of nothing.
    virtual void OpenPop();
    virtual void OpenQuickPop();

private:
    void StopOpening();
    /// Keeps the flag up for that long.
    void PlayingOpenFor(float seconds);
    void Pop(float seconds, Ease ease);

    Engine::Ref<Engine::Image> _background;
    UI::TextWrapper _title;
    ActivePoolingContainer<ModalWindowItem> _itemContainer;
    OpenType _openType = OpenType::Fade;
    /// Scales the pops' durations.
    float _openDurationRatio = 1;

    bool _isPlayingOpen = false;
    /// The background's alpha as it is made, which a fade returns to.
    std::optional<float> _backgroundAlpha;
    /// Lowers the flag at the end of the opening, whatever becomes of the tweens that make it.
    Tween::Handle _openingTimer;
};

} // namespace Quillmoor::Prototype
