#pragma once

#include <functional>

#include "game/hud/label_with_icon.h"
#include "toolkit/pools/active_pooling_container.h"

namespace VavuroVero {

/// A speech balloon in the world: a text, or a row of icons with counts.
class TextBalloon final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<TextBalloon>& fields);

    TextBalloon& SetText(std::string_view text);
    /// Each call adds another.
    TextBalloon& SetLabelWithIcon(Engine::Ref<Engine::Sprite> sprite, std::string_view text);
    void CollectLabelWithIcon() { _labelWithIconPool.CollectAll(); }

    void Appear() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    Tween::Handle PlayAppear(float duration);
    Tween::Handle PlayHide(float duration, std::function<void()> onComplete = nullptr);

private:
    Quillmoor::UI::TextWrapper _textWrapper;
    Quillmoor::ActivePoolingContainer<LabelWithIcon> _labelWithIconPool;
};

} // namespace VavuroVero
