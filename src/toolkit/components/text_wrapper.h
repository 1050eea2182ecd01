/*
 * Declares a handle on a label whose methods are all const: a setter changes the label and leaves
 * the wrapper itself as it was.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "toolkit/components/component_wrapper.h"

namespace Quillmoor::UI {

/// A plain or a rich label.
class TextWrapper final : public ComponentWrapper<Engine::Label, Engine::RichLabel> {
public:
    TextWrapper() = default;
    // Accepts any `Graphic`, so the compiler does not check that it is one of the two label
    // classes. It is explicit so that a graphic never turns into a wrapper unasked.
    explicit TextWrapper(Engine::Graphic& label) : ComponentWrapper(label) {}

    std::string text() const;
    void SetText(std::string_view text) const;
    Engine::Color color() const;
    void SetColor(const Engine::Color& color) const;
    void SetAlpha(float alpha) const;

    Engine::Ref<Engine::RectTransform> rectTransform() const;
    /// The label itself.
    Engine::Ref<Engine::Graphic> maskableGraphic() const;

    Tween::Handle DOColor(const Engine::Color& endValue, float duration) const;
    Tween::Handle DOFade(float alpha, float duration) const;
    Tween::Handle DOAnchorPos(const Engine::Vector2& endValue, float duration) const;
};

} // namespace Quillmoor::UI
