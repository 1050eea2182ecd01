#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Graphic;
class Image;
class LayoutGroup;
class Sprite;
} // namespace Engine

namespace Quillmoor::Prototype {

/// One option of a modal window: a title on a header band, an icon and a sub icon, a caption, a row of stars and a
/// description, with a cover that can be drawn over it all. A part shows only once it is given something to show.
class ModalWindowItem : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Fields<ModalWindowItem>& fields);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    /// Also while the cover is shown.
    void OnPointerClick(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    /// Whether the row grows while it is pressed.
    ModalWindowItem& SetClickAnimation(bool withClickAnimation);
    /// Back to the colours that the row had when it was first prepared.
    ModalWindowItem& ResetColors();

    /// Blank: the first colours, no cover and no sub icon.
    virtual ModalWindowItem& Prepare();
    ModalWindowItem& Prepare(std::function<void()> onClick, std::string_view title, Engine::Ref<Engine::Sprite> icon,
                             std::optional<std::string_view> caption, int stars, std::string_view description);

    virtual ModalWindowItem& SetClickCallback(std::function<void()> onClick);
    virtual ModalWindowItem& SetTitle(std::string_view title);
    virtual ModalWindowItem& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    /// Nothing hides it; an empty text still shows it.
    virtual ModalWindowItem& SetCaption(std::optional<std::string_view> caption);
    virtual ModalWindowItem& SetCaptionColor(const Engine::Color& color);
    /// Below 0 hides the row of stars; 0 shows it without a star.
    virtual ModalWindowItem& SetStars(int stars);
    virtual ModalWindowItem& SetDescription(std::string_view description);
    virtual ModalWindowItem& SetBackgroundWidth(float width);
    virtual ModalWindowItem& SetBackgroundColor(const Engine::Color& color);
    virtual ModalWindowItem& SetHeaderColor(const Engine::Color& color);
    virtual ModalWindowItem& SetSubIcon(Engine::Ref<Engine::Sprite> sprite);
    /// While the cover is shown, the row does not grow when pressed.
    virtual ModalWindowItem& DisplayForeground(bool display);
    /// Shows the cover with the text.
    virtual ModalWindowItem& SetForegroundText(std::string_view text);

protected:
    /// For derived rows, after the press feedback.
    virtual void OnPointerDown() {}

    Engine::Ref<Engine::Image> _icon;

private:
    /// Records the scale, the colours and the stars' insides, once.
    void InitIfNeeded();
    bool isPressFeedbackOn() const;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _foreground;
    UI::TextWrapper _foregroundText;
    Engine::Ref<Engine::Image> _titleBackground;
    UI::TextWrapper _title;
    Engine::Ref<Engine::Image> _subIcon;
    UI::TextWrapper _caption;
    Engine::Ref<Engine::LayoutGroup> _starLayoutGroup;
    /// Each frame's first image below it is its filled inside.
    std::vector<Engine::Ref<Engine::Image>> _stars;
    UI::TextWrapper _description;
    bool _withClickAnimation = true;
    float _clickAnimationScale = 1.1f;

    std::vector<std::pair<Engine::Ref<Engine::Image>, Engine::Ref<Engine::Image>>> _starInsides;
    std::function<void()> _onClick;
    Engine::Vector3 _originalScale{1};
    std::vector<std::pair<Engine::Ref<Engine::Graphic>, Engine::Color>> _originalColors;
    bool _isInit = false;
};

} // namespace Quillmoor::Prototype
