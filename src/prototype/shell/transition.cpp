#include "prototype/shell/transition.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tweens.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void Transition::Describe(Fields<Transition>& fields) { fields.Add("_fade", &Transition::_fade); }

Ref<Transition> Transition::LoadPrefab() { return Content::Load<Transition>("Prototype/Transition"); }

void Transition::OnCreate() {
    _fade->gameObject().SetActive(false);
    _fade->SetAlpha(0);
}

void Transition::SetFadeColor(const Color& color) { _fade->SetColor(color); }

Tween::Handle Transition::FadeOut(float duration) {
    Tween::Kill(_fade);
    _fade->gameObject().SetActive(true);
    _fade->SetAlpha(0);
    return Tween::Fade(_fade, 1, duration);
}

Tween::Handle Transition::FadeIn(float duration) {
    Tween::Kill(_fade);
    _fade->gameObject().SetActive(true);
    // A sequence aimed at the graphic, so that a caller's completion call leaves the hiding in place, and the next
    // fade stops both.
    return Tween::Sequence::Create()
        .Append(Tween::Fade(_fade, 0, duration))
        .AppendCallback([fade = _fade] { fade->gameObject().SetActive(false); })
        .SetTarget(_fade);
}

} // namespace Quillmoor::Prototype
