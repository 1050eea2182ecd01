#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/bound_event.h"
#include "engine/content/fields.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Hears a clip event that names "OnEvent", with no argument or with one, and raises content's calls and then code's.
template <class... T>
class AnimationEventReceiver : public Engine::Behaviour {
    static_assert(sizeof...(T) <= 1, "a clip event carries one argument at most");

public:
    static void Describe(Engine::Fields<AnimationEventReceiver>& fields) {
        fields.Add("_callback", &AnimationEventReceiver::_callback);
        fields.Method("OnEvent", &AnimationEventReceiver::OnEvent);
    }

    Engine::Event<T...> onEvent;

private:
    void OnEvent(T... argument) {
        _callback(argument...);
        onEvent(argument...);
    }

    Engine::BoundEvent<T...> _callback;
};

/// Hears clip events with a text, beside the animator that plays them.
class AnimationEventWithStringReceiver final : public AnimationEventReceiver<std::string> {
public:
    /// The animator on the same object.
    Engine::Ref<Engine::Animator> animator();

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Quillmoor
