#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace Engine {
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace Platform {

/// The full-screen card that stands in for an advertisement. It runs in real time and draws nothing at random.
class AdCard {
public:
    enum class State { Showing, ClosedEarly, Watched };

    static constexpr float Seconds = 3;

    /// Reads "Platform/AdCard" ahead of the first card, which then only copies it.
    static void Prepare();
    /// Puts a copy of "Platform/AdCard" on the screen.
    explicit AdCard(bool isRewarded);
    AdCard(const AdCard&) = delete;
    AdCard& operator=(const AdCard&) = delete;
    ~AdCard();

    State Advance(float seconds);

private:
    template <class T>
    Engine::Ref<T> Part(std::string_view path) const;
    void ShowProgress();

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Label> _countdown;
    Engine::Ref<Engine::Image> _ring;
    float _elapsed = 0;
    bool _isDismissed = false;
};

} // namespace Platform
