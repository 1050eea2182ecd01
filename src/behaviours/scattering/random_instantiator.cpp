/*
 * Spawns randomised copies of templates, either through a coroutine started on enable or on a
 * direct call. Each copy draws its template, point, turn and scale separately, is created under
 * the parent and scaled, and only then is announced to subscribers.
 */
#include "behaviours/scattering/random_instantiator.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"
#include "utils/random.h"

namespace Quillmoor {
using namespace Engine;

void RandomInstantiator::Describe(Fields<RandomInstantiator>& fields) {
    fields.Add("_prefabs", &RandomInstantiator::_prefabs);
    fields.Add("_parent", &RandomInstantiator::_parent);
    fields.Add("_minAmount", &RandomInstantiator::_minAmount);
    fields.Add("_maxAmount", &RandomInstantiator::_maxAmount);
    fields.Add("_bounds", &RandomInstantiator::_bounds);
    fields.Add("_minRotation", &RandomInstantiator::_minRotation);
    fields.Add("_maxRotation", &RandomInstantiator::_maxRotation);
    fields.Add("_minScale", &RandomInstantiator::_minScale);
    fields.Add("_maxScale", &RandomInstantiator::_maxScale);
    fields.Add("_delay", &RandomInstantiator::_delay);
    fields.Add("_manualInstantiate", &RandomInstantiator::_manualInstantiate);
    fields.Add("_onInstantiate", &RandomInstantiator::_onInstantiate);
    fields.Method("InstantiateAll", &RandomInstantiator::InstantiateAll);
}

void RandomInstantiator::OnEnable() {
    if (!_manualInstantiate) Run(CoInstantiate(this, _delay));
}

Routine RandomInstantiator::CoInstantiate(Ref<RandomInstantiator> self, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The object may be destroyed during the wait, so the reference is tested after it and not
    // before.
    if (self) self->InstantiateAll();
}

void RandomInstantiator::InstantiateAll() {
    if (_prefabs.empty()) return;
    // With limits of 1 and 10 the first test passes whatever is drawn, and after nine copies even
    // the highest draw, 9, ends the loop.
    for (int made = 0; made < Random::Range(_minAmount, _maxAmount); ++made) Instantiate();
}

Ref<SceneObject> RandomInstantiator::Instantiate() {
    if (_prefabs.empty()) return nullptr;
    const Ref<SceneObject> prefab = _prefabs[Utils::GetRandomIndex(_prefabs)];
    const Vector3 position = GetRandomPoint();
    const Quaternion rotation = Math::Euler(Utils::RandomVector3(_minRotation, _maxRotation));
    const Vector3 scale = Utils::RandomVector3(_minScale, _maxScale);
    // An empty slot in the list gives no copy and no event, yet `InstantiateAll` still counts the
    // turn.
    if (!prefab) return nullptr;
    const Ref<SceneObject> copy = Engine::Instantiate(prefab, position, rotation, _parent);
    // The scale is set before the event, so subscribers receive a finished copy.
    copy->transform().SetLocalScale(scale);
    _onInstantiate(*copy);
    return copy;
}

Vector3 RandomInstantiator::GetRandomPoint() const { return transform().TransformPoint(Utils::RandomPoint(_bounds)); }

} // namespace Quillmoor
