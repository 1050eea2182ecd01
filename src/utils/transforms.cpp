/*
 * Reads a transform's position, rotation or scale, works out the new value and writes it back
 * whole through a setter. ToX, LookAt and their like also name plain vector and quaternion
 * versions in utils/vectors.h, which do the arithmetic here.
 */
#include "utils/transforms.h"

#include "utils/indices.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;

void ToX(Engine::Transform& transform, float x) { transform.SetPosition(ToX(transform.position(), x)); }

void ToY(Engine::Transform& transform, float y) { transform.SetPosition(ToY(transform.position(), y)); }

void ToZ(Engine::Transform& transform, float z) { transform.SetPosition(ToZ(transform.position(), z)); }

void ToLocalX(Engine::Transform& transform, float x) { transform.SetLocalPosition(ToX(transform.localPosition(), x)); }

void ToLocalY(Engine::Transform& transform, float y) { transform.SetLocalPosition(ToY(transform.localPosition(), y)); }

void ToLocalZ(Engine::Transform& transform, float z) { transform.SetLocalPosition(ToZ(transform.localPosition(), z)); }

void ToLocalScale(Engine::Transform& transform, int index, float p) {
    Vector3 scale = transform.localScale();
    scale[CheckAxis(index)] = p;
    transform.SetLocalScale(scale);
}

std::string GetNameWithHierarchy(const Engine::Transform& transform) {
    // A root ends the recursion with its bare name, so the path has no leading slash.
    return transform.parent() ? GetNameWithHierarchy(*transform.parent()) + "/" + transform.name() : transform.name();
}

Quaternion LookAt(Engine::Transform& transform, const Vector3& to, float delta) {
    transform.SetRotation(LookAt(transform.rotation(), transform.position(), to, delta));
    return transform.rotation();
}

void LookAt2D(Engine::Transform& transform, const Vector3& to) {
    // Replaces the whole world rotation instead of adding to it.
    transform.SetRotation(Math::FromToRotation(Axis::Up, to - transform.position()));
}

Bounds Transform(const Bounds& self, const Engine::Transform& transform) {
    // A size of (1, 2, 1) under a scale of 2 becomes (2, 4, 2), whatever the rotation.
    return {transform.TransformPoint(self.center), self.size * transform.lossyScale()};
}

Rect TransformRect(const Engine::Transform& transform, const Rect& rect) {
    // Under a quarter turn from +x to +y, the corners (0, 0) and (2, 1) go to (0, 0) and (-1, 2),
    // which makes the width -1.
    return Rect::FromMinMax(transform.TransformPoint({rect.min(), 0}), transform.TransformPoint({rect.max(), 0}));
}

Rect InverseTransformRect(const Engine::Transform& transform, const Rect& rect) {
    return Rect::FromMinMax(transform.InverseTransformPoint({rect.min(), 0}),
                            transform.InverseTransformPoint({rect.max(), 0}));
}

} // namespace Utils
