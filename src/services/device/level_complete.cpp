#include "services/device/level_complete.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace Velmora::HyperCasual {

using namespace Engine;

void LevelComplete::Describe(Fields<LevelComplete>& fields) {
    fields.Add("autoUpdate", &LevelComplete::_autoUpdate);
    fields.Add("animationEnabled", &LevelComplete::_animationEnabled);
    fields.Add("mainScaleSpeed", &LevelComplete::_mainScaleSpeed);
    fields.Add("backScaleSpeed", &LevelComplete::_backScaleSpeed);
    fields.Add("backMaxScale", &LevelComplete::_backMaxScale);
    fields.Add("backAlphaDecaySpeed", &LevelComplete::_backAlphaDecaySpeed);
    fields.Add("back", &LevelComplete::_back);
    fields.Add("main", &LevelComplete::_main);
}

void LevelComplete::Show() {
    _main->SetEnabled(true);
    _back->SetEnabled(_animationEnabled);
    for (const Ref<Image>& image : {_main, _back}) {
        image->SetColor(Colors::White);
        image->transform().SetLocalScale(Vector3(_animationEnabled ? 0 : 1));
    }
}

void LevelComplete::Hide() {
    _main->SetEnabled(false);
    _back->SetEnabled(false);
}

void LevelComplete::OnUpdate() {
    if (_autoUpdate) ManualUpdate(Time::deltaTime());
}

void LevelComplete::ManualUpdate(float deltaTime) {
    if (!_main->enabled() || !_animationEnabled) return;
    const auto approach = [&](float from, float to, float speed) {
        return Math::LerpUnclamped(from, to, 1 - std::exp(-speed * deltaTime));
    };
    Transform& main = _main->transform();
    Transform& back = _back->transform();
    main.SetLocalScale(Vector3(approach(main.localScale().x, 1, _mainScaleSpeed)));
    back.SetLocalScale(Vector3(approach(back.localScale().x, _backMaxScale, _backScaleSpeed)));
    _back->SetColor(Colors::White.WithAlpha(approach(_back->color().a, 0, _backAlphaDecaySpeed)));
}

} // namespace Velmora::HyperCasual
