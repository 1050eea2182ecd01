/*
 * Scatters copies of an object at random through a box, with two curves over height shaping the
 * spread and the rotation. Each run first removes the copies of the last one.
 */
#include "behaviours/scattering/heaper.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "utils/random.h"
#include "utils/transforms.h"

namespace Quillmoor {
using namespace Engine;

void Heaper::Describe(Fields<Heaper>& fields) {
    fields.Add("_object", &Heaper::_object);
    fields.Add("_headpedRoot", &Heaper::_headpedRoot);
    fields.Add("_heapBounds", &Heaper::_heapBounds);
    fields.Add("_heapBoundsCurve", &Heaper::_heapBoundsCurve);
    fields.Add("_randomRotationMin", &Heaper::_randomRotationMin);
    fields.Add("_randomRotationMax", &Heaper::_randomRotationMax);
    fields.Add("_rotationCurve", &Heaper::_rotationCurve);
    fields.Add("_amount", &Heaper::_amount);
    fields.Add("_heaped", &Heaper::_heaped);
    fields.Method("Heap", static_cast<void (Heaper::*)()>(&Heaper::Heap));
}

// Copies go under this object itself when no root is set.
Transform& Heaper::GetHeapedRoot() const { return _headpedRoot ? *_headpedRoot : transform(); }

Bounds Heaper::GetBounds() const { return Utils::Transform(_heapBounds, GetHeapedRoot()); }

void Heaper::Heap(Ref<SceneObject> obj, int amount) {
    for (const Ref<SceneObject>& copy : _heaped) {
        if (copy) DestroyImmediate(copy);
    }
    // Cleared before the check for an object, so heaping nothing still empties the old heap.
    _heaped.clear();
    if (!obj) return;

    const Bounds box = GetBounds();
    Transform& root = GetHeapedRoot();
    for (int i = 0; i < amount; ++i) {
        const Ref<SceneObject> copy = Instantiate(obj, root);
        if (!copy) {
            Log::Error("トラブルが発生しました。");
            continue;
        }
        // One random height from 0 to 1 feeds both curves, so a copy's spread and turn belong to
        // the same level.
        const float height = Random::Range(0.0f, 1.0f);
        const float share = _heapBoundsCurve.Evaluate(height);
        // A flat slice around the box's centre: a share of 0.5 in a box 4 wide leaves 2 to scatter
        // over.
        const Bounds footprint{box.center, {share * box.size.x, 0, share * box.size.z}};
        const Vector3 point = Utils::RandomPoint(footprint);
        copy->transform().SetPosition({point.x, _heapBounds.min().y + height * _heapBounds.size.y, point.z});
        const float turn = _rotationCurve.Evaluate(height);
        // The curve scales both limits: at 0.5, limits of -90 and 90 become -45 and 45.
        copy->transform().SetRotation(Utils::RandomRotation(turn * _randomRotationMin, turn * _randomRotationMax));
        _heaped.push_back(copy);
    }
}

} // namespace Quillmoor
