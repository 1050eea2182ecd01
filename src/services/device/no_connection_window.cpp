#include "services/device/no_connection_window.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/device/reachability.h"

namespace Velmora {

using namespace Engine;

namespace {

std::string_view Message(Language language) {
    switch (language) {
        case Language::Chinese:
        case Language::ChineseSimplified: return "读取数据失败\n请检查您的网络连接状态";
        case Language::Japanese: return "データを読み込めません\n接続を確認してください";
        default: return "Can't load data\nCheck your connection";
    }
}

} // namespace

void NoConnectionWindow::Describe(Fields<NoConnectionWindow>& fields) {
    fields.Add("blackScreen", &NoConnectionWindow::_blackScreen);
    fields.Add("icon", &NoConnectionWindow::_icon);
    fields.Add("frameTransform", &NoConnectionWindow::_frameTransform);
    fields.Add("text", &NoConnectionWindow::_text);
    fields.Add("checkInterval", &NoConnectionWindow::_checkInterval);
}

Ref<NoConnectionWindow> NoConnectionWindow::Instantiate(Ref<Transform> parent) {
    return Engine::Instantiate(Content::Load<NoConnectionWindow>("Velmora/Prefabs/NoConnectionWindow"), parent);
}

void NoConnectionWindow::ManualStart(int torrelanceSeconds) {
    _animCurrent = 0;
    _torrelanceSeconds = static_cast<float>(torrelanceSeconds);
    ApplyLook();
}

void NoConnectionWindow::ManualUpdate(float unscaledDeltaTime) {
    // The step is clamped: in slow frames it would overshoot further each time.
    _animCurrent = Math::Lerp(_animCurrent, _animGoal, unscaledDeltaTime * 16);
    if (Visible()) ApplyLook();

    _checkTimer += unscaledDeltaTime;
    if (_checkTimer < _checkInterval) return;
    if (IsInternetReachable()) {
        _disconnection = 0;
        Hide();
    } else {
        _disconnection += _checkTimer;
    }
    _checkTimer = 0;
}

void NoConnectionWindow::ApplyLook() {
    constexpr float GoneBelow = 1.0f / 512;
    const float scale = _animCurrent * 0.75f;
    const auto pulse = static_cast<float>(1 + std::sin(Math::Pi * Time::unscaledTime()));
    _blackScreen->SetColor({0, 0, 0, _animCurrent * 0.5f});
    _frameTransform->SetLocalScale({scale, scale, 1});
    _icon->SetColor({0.2f * pulse, 0, 0});
    if (_animGoal == 0 && _animCurrent < GoneBelow) SetVisible(false);
}

bool NoConnectionWindow::TryShow() {
    if (IsInternetReachable()) return false;
    Log::Info("CheckConnection : {} <> {}", _disconnection, _torrelanceSeconds);
    if (_disconnection <= _torrelanceSeconds) return false;
    Show();
    return true;
}

Routine NoConnectionWindow::CoTryShow() {
    TryShow();
    while (Visible()) co_await NextFrame();
}

void NoConnectionWindow::Show() {
    SetVisible(true);
    _animGoal = 1;
    _text->SetText(Message(SystemInfo::language()));
}

void NoConnectionWindow::SetVisible(bool isVisible) {
    _blackScreen->SetEnabled(isVisible);
    _frameTransform->gameObject().SetActive(isVisible);
}

bool NoConnectionWindow::Visible() const { return _frameTransform->gameObject().isActiveSelf(); }

NoConnectionWindow::Number NoConnectionWindow::ExtractNumber(std::string_view text, size_t start) {
    Number number;
    for (const char each : text.substr(std::min(start, text.size()))) {
        ++number.consumed;
        if (each >= '0' && each <= '9') {
            number.value = Math::Saturate(number.value.value_or(0) * 10LL + (each - '0'));
        } else if (number.value) {
            break;
        }
    }
    return number;
}

NoConnectionWindow::Version NoConnectionWindow::ExtractVersionNumber(std::string_view text) {
    const Number major = ExtractNumber(text, 0);
    const Number minor = ExtractNumber(text, major.consumed);
    return {major.value, minor.value, ExtractNumber(text, major.consumed + minor.consumed).value};
}

} // namespace Velmora
