/*
 * Declares the debug panel's component, whose controls are references filled in through `Describe`
 * and whose work is done by a system service handed over in `ManualStart`.
 */
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace Engine {
// Declarations are enough here, since the class holds these types only through `Engine::Ref`; the
// source file includes the full ones.
class Button;
class Label;
class Toggle;
} // namespace Engine

namespace Velmora {

namespace HyperCasual {
class SystemService;
}

/// The testers' menu, which the hidden tap code opens.
class DebugMenuBase : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<DebugMenuBase>& fields);

    /// Leaves it hidden.
    void ManualStart(HyperCasual::SystemService& systemService);
    void AddDebugButton(std::string_view text, std::function<void()> action);
    // Needs `ManualStart` first, because the version and resolution texts come from the service.
    void Show();
    void Hide();
    bool Visible() const;

    /// Between normal speed and five times that.
    static void SwitchSpeed();

private:
    void OnUpdate() override;
    void UpdateResolutionText();
    void UpdateAbTestUi();
    void ResetAbTestGroup();
    void OnClickMediationDebugger();
    void OnClickClose() { Hide(); }
    void OnToggleFpsView(bool isOn);
    void OnToggleLvMove(bool isOn);

    // The object that `Show` and `Hide` switch; `Visible` reads its own active flag.
    Engine::Ref<Engine::SceneObject> _visibleRoot;
    Engine::Ref<Engine::Label> _versionsText;
    Engine::Ref<Engine::Label> _resolutionText;
    Engine::Ref<Engine::Label> _testGroupText;
    Engine::Ref<Engine::Toggle> _fpsToggle;
    Engine::Ref<Engine::Toggle> _lvMoveToggle;
    Engine::Ref<Engine::Button> _abTestResetButton;
    Engine::Ref<Engine::Button> _mediationDebuggerButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Transform> _debugButtonRoot;
    // `AddDebugButton` clones this under `_debugButtonRoot` and writes the caption into a `Label`
    // that it must have among its children.
    Engine::Ref<Engine::Button> _debugButtonPrefab;

    // Empty until `ManualStart`. `OnUpdate` tests for that, while the other methods count on it
    // being set.
    Engine::Ref<HyperCasual::SystemService> _systemService;
};

} // namespace Velmora
