/*
 * Opens and closes the settings window and passes the escape request on to the manager. Init has
 * to run once before use, since it stores the manager and subscribes the escape button. Opening
 * and closing share _seq, so starting one replaces the other instead of leaving two animations on
 * the same parts.
 */
#include "game/hud/setting_menu.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "game/boot/manager.h"
#include "game/hud/button.h"
#include "game/hud/widget.h"
#include "utils/tweens.h"

namespace VavuroVero {

using namespace Engine;

void SettingMenu::Describe(Fields<SettingMenu>& fields) {
    fields.Add("_background", &SettingMenu::_background);
    fields.Add("_root", &SettingMenu::_root);
    fields.Add("_escapeButton", &SettingMenu::_escapeButton);
    fields.Method("OnClickClose", &SettingMenu::OnClickClose);
}

void SettingMenu::Init(Manager& manager) {
    _manager = manager;
    _escapeButton->onClick().Add(this, &SettingMenu::OnClickEscape);
}

Tween::Sequence SettingMenu::PlayOpen() {
    gameObject().SetActive(true);
    return Utils::KillAndNew(_seq).Append(Tween::Fade(_background, 0.5f, 0.25f)).Join(PopIn(_root->transform()));
}

Tween::Sequence SettingMenu::PlayClose() {
    return Utils::KillAndNew(_seq)
        .Append(Tween::Fade(_background, 0, 0.25f))
        .Join(Tween::Scale(_root->transform(), 0, 0.25f).SetEase(Ease::InBack))
        .AppendCallback([self = Ref(this)] { self->Close(); });
}

void SettingMenu::OnClickEscape(Button&) {
    _manager->RequestEscape();
    // Closes at once, without the animation of PlayClose.
    Close();
}

} // namespace VavuroVero
