#pragma once

#include <limits>
#include <optional>

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Velmora {

/// Holds the game up once the device has been offline for too long, and fades away when the connection returns.
class NoConnectionWindow final : public Engine::Component {
public:
    struct Number {
        /// Nothing when there was no digit.
        std::optional<int> value;
        /// Up to and including the character that ended the digits.
        size_t consumed = 0;
    };

    struct Version {
        std::optional<int> major;
        std::optional<int> minor;
        std::optional<int> patch;
    };

    static void Describe(Engine::Fields<NoConnectionWindow>& fields);
    static Engine::Ref<NoConnectionWindow> Instantiate(Engine::Ref<Engine::Transform> parent);

    void ManualStart(int torrelanceSeconds);
    void ManualUpdate(float unscaledDeltaTime);
    /// Shows it if the device has been offline for longer than the tolerance.
    bool TryShow();
    /// The same, and waits until it is gone.
    Engine::Routine CoTryShow();
    void Show();
    void Hide() { _animGoal = 0; }
    bool Visible() const;

    /// The first run of digits from `start` on.
    static Number ExtractNumber(std::string_view text, size_t start);
    static Version ExtractVersionNumber(std::string_view text);

private:
    void ApplyLook();
    void SetVisible(bool isVisible);

    Engine::Ref<Engine::Image> _blackScreen;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Transform> _frameTransform;
    Engine::Ref<Engine::Label> _text;
    float _checkInterval = 1;

    float _animGoal = 0;
    float _animCurrent = 0;
    /// Seconds offline, as the checks have summed them.
    float _disconnection = 0;
    float _torrelanceSeconds = std::numeric_limits<float>::max();
    float _checkTimer = 0;
};

} // namespace Velmora
