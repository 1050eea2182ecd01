#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class Canvas;
class Image;
class LayoutGroup;
class RectTransform;
class Sprite;
} // namespace Engine

namespace VavuroVero {

/// An icon with a text beside it.
class LabelWithIcon final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LabelWithIcon>& fields);

    /// An empty handle hides the icon.
    LabelWithIcon& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    LabelWithIcon& SetText(std::string_view text);
    LabelWithIcon& SetTextColor(const Engine::Color& color);
    std::string text() const { return _label.text(); }
    Tween::Handle DOFade(float endValue, float duration);
    void ForceLayout();

    /// On an overlay canvas this is a screen point.
    Engine::Vector2 iconPosition() const;
    Engine::RectTransform& rectTransform() const;
    Engine::Ref<Engine::Canvas> canvas() const;

private:
    Engine::Ref<Engine::LayoutGroup> _layoutGroup;
    Engine::Ref<Engine::Image> _icon;
    Quillmoor::UI::TextWrapper _label;
};

} // namespace VavuroVero
