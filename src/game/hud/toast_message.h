/*
 * Adds a sprite to the toolkit's toast data and binds the toolkit's toast to that data, so the
 * PrepareText override receives the icon along with the text.
 */
#pragma once

#include "game/hud/label_with_icon.h"
#include "toolkit/ui/toast_message.h"

namespace VavuroVero {

/// A toast with an icon.
struct IconMessageData : Quillmoor::MessageData<LabelWithIcon> {
    IconMessageData& SetIcon(Engine::Ref<Engine::Sprite> icon) {
        // Returning the derived type keeps the sprite reachable for calls chained after this one.
        sprite = icon;
        return *this;
    }

    Engine::Ref<Engine::Sprite> sprite;
};

/// The game's floating messages.
class ToastMessage final : public Quillmoor::ToastMessage<LabelWithIcon, IconMessageData> {
public:
    using MessageData = IconMessageData;

private:
    void PrepareText(LabelWithIcon& text, const MessageData& param) override;
};

} // namespace VavuroVero
