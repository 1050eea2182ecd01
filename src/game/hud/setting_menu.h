#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace VavuroVero {

class Button;
class Manager;

/// The settings: a way out for a player who is stuck.
class SettingMenu final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SettingMenu>& fields);

    void Init(Manager& manager);
    Tween::Sequence PlayOpen();
    Tween::Sequence PlayClose();
    void Close() { gameObject().SetActive(false); }
    void OnClickClose() { PlayClose(); }
    void OnClickEscape(Button& button);

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Button> _escapeButton;
    Tween::Sequence _seq;
    Engine::Ref<Manager> _manager;
};

} // namespace VavuroVero
