#pragma once

#include "engine/ui/label.h"
#include "toolkit/ui/toast_message.h"

namespace Quillmoor::UI {

/// Plain messages that rise from the middle of their container and fade. A screen position has no effect.
class ToastMessage final : public Quillmoor::ToastMessage<Engine::Label> {
public:
    /// A ready toast, made from "SampleToastMessage" on first use and kept across scene loads.
    class Sample {
    public:
        static MessageData<Engine::Label>& Show(std::string message);
        static Engine::Ref<ToastMessage> LoadPrefab();

    private:
        Engine::Ref<ToastMessage> _instance;
    };

private:
    void PrepareText(Engine::Label& text, const MessageData<Engine::Label>& param) override;
};

/// The same with markup, rising from the message's screen position when it has one.
class ToastMessageRichText final : public Quillmoor::ToastMessage<Engine::RichLabel> {
    void PrepareText(Engine::RichLabel& text, const MessageData<Engine::RichLabel>& param) override;
};

} // namespace Quillmoor::UI
