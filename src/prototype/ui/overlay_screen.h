#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor::Prototype {

/// A full-screen overlay with a header, a text or an image, that shows, hides and announces a failure. A new animation
/// stops the one before where it stands.
class OverlayScreen : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<OverlayScreen>& fields);

    void Hide();
    OverlayScreen& SetBackgroundColor(const Engine::Color& color);
    /// Makes the image the header, if there is one.
    OverlayScreen& SetHeaderSprite(Engine::Ref<Engine::Sprite> sprite);
    /// Makes the text the header, if there is one.
    OverlayScreen& SetHeaderText(std::string_view text);
    OverlayScreen& SetHeaderColor(const Engine::Color& color);

    /// The overlay fades in and the header pops, 0.6 s.
    Tween::Sequence PlayShow();
    /// The header shrinks away and the overlay fades out, 0.6 s.
    Tween::Sequence PlayHide();
    /// The overlay fades in and the header after it, 0.75 s.
    virtual Tween::Sequence PlayFail();

protected:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::CanvasGroup> _header;
    UI::TextWrapper _headerText;
    Engine::Ref<Engine::Image> _headerImage;
    Tween::Sequence _seq;

private:
    /// Shows that element of the header and hides the other.
    void UseHeader(const Engine::SceneObject& header);
};

} // namespace Quillmoor::Prototype
