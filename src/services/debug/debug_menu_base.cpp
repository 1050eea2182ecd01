/*
 * Runs an in-game panel of debug switches, buttons and status texts on top of the system service.
 * `ManualStart` has to come before `Show`: it stores the service, connects the controls, adds the
 * built-in buttons and leaves the panel hidden. Afterwards the handlers pass what the tester does
 * on to the service or to the engine's time scale.
 */
#include "services/debug/debug_menu_base.h"

#include <fmt/format.h>

#include "engine/graphics/screen.h"
#include "engine/graphics/system_info.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "services/debug/currency_target.h"
#include "services/hub/ab_test.h"
#include "services/hub/system_service.h"

namespace Velmora {

using namespace Engine;
using HyperCasual::ICurrencyTarget;

namespace {

// The member pointer chooses between `AddMoney` and `AddGem`, so both buttons share one lookup and
// one amount. The lookup is made on each click, and with no target in the scenes the click does
// nothing.
void AddCurrency(void (ICurrencyTarget::*add)(int)) {
    constexpr int Amount = 1000;
    if (const auto target = FindInScenes<ICurrencyTarget>()) (*target.*add)(Amount);
}

} // namespace

void DebugMenuBase::Describe(Fields<DebugMenuBase>& fields) {
    fields.Add("visibleRoot", &DebugMenuBase::_visibleRoot);
    fields.Add("versionsText", &DebugMenuBase::_versionsText);
    fields.Add("resolutionText", &DebugMenuBase::_resolutionText);
    fields.Add("testGroupText", &DebugMenuBase::_testGroupText);
    fields.Add("fpsToggle", &DebugMenuBase::_fpsToggle);
    fields.Add("lvMoveToggle", &DebugMenuBase::_lvMoveToggle);
    fields.Add("abTestResetButton", &DebugMenuBase::_abTestResetButton);
    fields.Add("mediationDebuggerButton", &DebugMenuBase::_mediationDebuggerButton);
    fields.Add("closeButton", &DebugMenuBase::_closeButton);
    fields.Add("debugButtonRoot", &DebugMenuBase::_debugButtonRoot);
    fields.Add("debugButtonPrefab", &DebugMenuBase::_debugButtonPrefab);
}

// Meant to run once, as each call creates the three buttons again. The service is stored first
// because `UpdateAbTestUi` reads through it.
void DebugMenuBase::ManualStart(HyperCasual::SystemService& systemService) {
    _systemService = systemService;
    // Each toggle is set before its handler is added, so the starting value does not reach the
    // service.
    _fpsToggle->SetOnQuietly(false);
    _fpsToggle->onValueChanged.Add(this, &DebugMenuBase::OnToggleFpsView);
    _lvMoveToggle->SetOnQuietly(false);
    _lvMoveToggle->onValueChanged.Add(this, &DebugMenuBase::OnToggleLvMove);
    _abTestResetButton->onClick.Add(this, &DebugMenuBase::ResetAbTestGroup);
    _mediationDebuggerButton->onClick.Add(this, &DebugMenuBase::OnClickMediationDebugger);
    _closeButton->onClick.Add(this, &DebugMenuBase::OnClickClose);
    AddDebugButton("Switch Speed: 1x/5x", SwitchSpeed);
    AddDebugButton("Add Money", [] { AddCurrency(&ICurrencyTarget::AddMoney); });
    AddDebugButton("Add Gem", [] { AddCurrency(&ICurrencyTarget::AddGem); });
    UpdateAbTestUi();
    Hide();
}

void DebugMenuBase::AddDebugButton(std::string_view text, std::function<void()> action) {
    const auto button = Instantiate(_debugButtonPrefab, _debugButtonRoot);
    button->gameObject().SetName(std::string(text));
    // The search includes inactive objects, so the label is found even if it is switched off in
    // the prefab.
    button->FindInChildren<Label>(Include::Inactive)->SetText(text);
    // The button keeps the action after this call, so whatever the action captures by reference
    // must live as long as the button.
    button->onClick.Add(std::move(action));
}

void DebugMenuBase::Show() {
    _visibleRoot->SetActive(true);
    // The engine is built and numbered with the game.
    _versionsText->SetText(
        fmt::format("app: {0}\nbuild: {1}\nengine: {0}", SystemInfo::version(), _systemService->BuildVersion()));
    UpdateResolutionText();
}

void DebugMenuBase::Hide() { _visibleRoot->SetActive(false); }

bool DebugMenuBase::Visible() const { return _visibleRoot->isActiveSelf(); }

void DebugMenuBase::OnUpdate() {
    // At 60 frames a second this refreshes the text about once a second. The test of the service
    // covers frames that come before `ManualStart`.
    if (_systemService && Time::frameCount() % 64 == 0) UpdateResolutionText();
}

void DebugMenuBase::UpdateResolutionText() {
    // So short a text fits in the buffer's inline storage, so formatting it needs no heap
    // allocation.
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "{} x {} dpi={}", Screen::width(), Screen::height(),
                   _systemService->ScreenDpi());
    _resolutionText->SetText({text.data(), text.size()});
}

void DebugMenuBase::UpdateAbTestUi() {
    // Shows tests 0 to 5. A test without a value still gets its line, such as "3: " with nothing
    // after it.
    constexpr int ShownTests = 6;
    std::string text;
    for (int i = 0; i < ShownTests; ++i) {
        text += fmt::format("{}: {}\n", i, _systemService->GetTestGroupRawValue(i).value_or(""));
    }
    _testGroupText->SetText(text);
}

void DebugMenuBase::ResetAbTestGroup() {
    _systemService->DebugResetAbTestEntries(VavuroVero::AbTest::entries());
    // The label is otherwise filled only in `ManualStart`, so without this it would go on showing
    // the groups from before the reset.
    UpdateAbTestUi();
}

void DebugMenuBase::OnClickMediationDebugger() {
    _systemService->ShowMediationDebugger();
    Log::Info("Show MediationDebugger");
}

void DebugMenuBase::OnToggleFpsView(bool isOn) { _systemService->SetEnableFpsView(isOn); }

void DebugMenuBase::OnToggleLvMove(bool isOn) { _systemService->SetEnableLevelMoveDebug(isOn); }

// Anything above 1 goes back to 1, and everything else goes to 5: 1 becomes 5, 5 becomes 1, and a
// time scale of 0 also becomes 5.
void DebugMenuBase::SwitchSpeed() { Time::SetTimeScale(Time::timeScale() > 1 ? 1 : 5); }

} // namespace Velmora
