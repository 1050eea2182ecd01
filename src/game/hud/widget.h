#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace VavuroVero {

// What the HUD's widgets do to their parts.

/// Shows or hides a part that is held by a handle or a wrapper.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool isShown) {
    if (part) part->gameObject().SetActive(isShown);
}
template <class Wrapper>
requires requires(const Wrapper& wrapper) { wrapper.HasInstance(); }
void SetShown(const Wrapper& part, bool isShown) {
    if (part.HasInstance()) part.gameObject().SetActive(isShown);
}

/// Shows the object and springs it from nothing to its full size.
inline Tween::Handle PopIn(Engine::Transform& transform) {
    transform.gameObject().SetActive(true);
    Tween::Kill(transform);
    return Tween::Scale(transform, 1, 0.35f).From(Engine::Vector3()).SetEase(Ease::OutBack);
}

} // namespace VavuroVero
