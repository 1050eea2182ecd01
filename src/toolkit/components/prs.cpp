/*
 * Reads poses from transforms, applies them and tweens between them, in local or world space. A
 * tween takes its start from the matching getter and hands each blended pose to the matching
 * setter, so the two must use the same space or the first step would jump.
 */
#include "toolkit/components/prs.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

Tween::Handle Blend(Ref<Transform> transform, const PRS& from, const PRS& to, float duration,
                    void (PRS::*apply)(Transform&) const) {
    // Both poses are captured by value, so the caller's need not outlive the call. At t = 0.25 a
    // scale going from 1 to 3 is 1.5.
    return Tween::Between(0.0f, 1.0f, duration, [=](float t) {
        // The handle is tested at each step because the transform may be gone before the tween
        // ends.
        if (transform) (PRS::Lerp(from, to, t).*apply)(*transform);
    });
}

} // namespace

void PRS::Describe(Fields<PRS>& fields) {
    fields.Add("position", &PRS::position);
    fields.Add("rotation", &PRS::rotation);
    fields.Add("scale", &PRS::scale);
}

PRS PRS::Lerp(const PRS& a, const PRS& b, float t) {
    return {Math::Lerp(a.position, b.position, t), Math::Lerp(a.rotation, b.rotation, t),
            Math::Lerp(a.scale, b.scale, t)};
}

void PRS::SetLocal(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void PRS::SetWorld(Transform& transform) const {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // The scale stays local even here, matching what `GetWorldPRS` reads.
    transform.SetLocalScale(scale);
}

void NullablePRS::Set(Transform& transform) const {
    if (_position) transform.SetPosition(*_position);
    if (_rotation) transform.SetRotation(*_rotation);
    if (_scale) transform.SetLocalScale(*_scale);
}

PRS PRSExtensions::GetLocalPRS(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation(), transform.localScale()};
}

PRS PRSExtensions::GetWorldPRS(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.localScale()};
}

Tween::Handle PRSExtensions::DOLocalPRS(Transform& transform, const PRS& to, float duration) {
    return Blend(transform, GetLocalPRS(transform), to, duration, &PRS::SetLocal);
}

Tween::Handle PRSExtensions::DOWorldPRS(Transform& transform, const PRS& to, float duration) {
    return Blend(transform, GetWorldPRS(transform), to, duration, &PRS::SetWorld);
}

} // namespace Quillmoor
