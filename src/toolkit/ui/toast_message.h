#pragma once

#include <queue>
#include <string>

#include "engine/scene/behaviour.h"
#include "toolkit/pools/active_pooling_container.h"
#include "toolkit/ui/message_data.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Quillmoor {

/// A screen point in the rectangle's own space, for a canvas of any mode; zero when it cannot be converted.
Engine::Vector2 ScreenPointToRectTransformPoint(const Engine::Vector2& screenPoint,
                                                const Engine::RectTransform& rectTransform,
                                                const Engine::Canvas& canvas);

/// Shows queued messages one after another on pooled texts of class `T`. `D` is a `MessageData<T>`.
template <class T, class D = MessageData<T>>
class ToastMessage : public Engine::Behaviour {
public:
    using TextPool = ActivePoolingContainer<T>;

    static void Describe(Engine::Fields<ToastMessage>& fields) {
        fields.Add("_textPool", &ToastMessage::_textPool);
        fields.Add("_delay", &ToastMessage::_delay);
        fields.Add("_duration", &ToastMessage::_duration);
        fields.Add("_move", &ToastMessage::_move);
    }

    /// Queues the message. Chain settings on the record at once: it is gone when the message has been shown.
    D& Show(std::string message) {
        D& record = _messages.emplace();
        record.message = std::move(message);
        return record;
    }

    /// Raised with the text of each message as it is shown.
    Engine::Event<Engine::Component&> onShowMessage;

protected:
    /// Fills in, places and animates the text. It must deactivate the text's object at the end, to give it back.
    virtual void PrepareText(T& text, const D& param) = 0;

    /// The message's own, or else the toast's.
    float DurationOf(const D& param) const { return param.duration > 0 ? param.duration : _duration; }
    Engine::Vector2 MovementOf(const D& param) const {
        return param.movement ? Engine::Vector2(*param.movement) : _move;
    }

    TextPool _textPool;
    /// Seconds between two messages.
    float _delay = 0.5f;
    float _duration = 2;
    Engine::Vector2 _move{0, 400};

private:
    void OnUpdate() override {
        _remainTime -= Engine::Time::deltaTime();
        while (!_messages.empty() && _remainTime <= 0) {
            const D param = std::move(_messages.front());
            _messages.pop();
            Present(param);
            _remainTime = _delay;
        }
    }

    void Present(const D& param) {
        T& text = *_textPool.Get();
        text.transform().SetAsLastSibling();
        text.transform().SetLocalScale(param.scale.value_or(_textPool.prefab()->transform().localScale()));
        PrepareText(text, param);
        if (param.customCallback) param.customCallback(text);
        onShowMessage(text);
    }

    std::queue<D> _messages;
    float _remainTime = 0;
};

} // namespace Quillmoor
