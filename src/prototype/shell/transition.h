#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Graphic;
}

namespace Quillmoor::Prototype {

/// A full-screen fade, hidden while it is clear. The loadable "Prototype/Transition" has one.
class Transition final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Transition>& fields);
    static Engine::Ref<Transition> LoadPrefab();

    void SetFadeColor(const Engine::Color& color);
    /// Covers the screen, from clear.
    Tween::Handle FadeOut(float duration);
    /// Clears the screen from where the fade stands, and hides it at the end.
    Tween::Handle FadeIn(float duration);

private:
    void OnCreate() override;

    /// Covers the screen.
    Engine::Ref<Engine::Graphic> _fade;
};

} // namespace Quillmoor::Prototype
