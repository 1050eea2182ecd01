/*
 * Seats objects on rings by their place in one flat list, and reworks the whole layout whenever an
 * object joins or leaves. Each object hangs in a wrapper, which gives its angle, and the wrapper
 * hangs in its ring's rotator, which gives the spin. Align assigns rings, angles and seats and
 * queues the flights; Rotate, run in the chosen phases, then turns the rotators, advances the
 * flights and adds the breathing. AddOrbit relies on the rings that the last Align recorded.
 */
#include "behaviours/motion/orbit_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "behaviours/attributes.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Quillmoor {
using namespace Engine;

namespace {

/// 2π as a float, as the capacities are worked out.
constexpr float Turn = 6.2831855f;
constexpr float ChaseSpeed = 100;
constexpr float RemoveSeconds = 0.25f;

} // namespace

void OrbitController::Describe(Fields<OrbitController>& fields) {
    fields.Add("_root", &OrbitController::_root);
    fields.Add("_widthPerOrbit", &OrbitController::_widthPerOrbit);
    fields.Add("_minOrbitDistance", &OrbitController::_minOrbitDistance);
    fields.Add("_distancePerLayer", &OrbitController::_distancePerLayer);
    fields.Add("_rotateAxis", &OrbitController::_rotateAxis);
    fields.Add("_wrapperBreathInterval", &OrbitController::_wrapperBreathInterval);
    fields.Add("_wrapperBreathRatio", &OrbitController::_wrapperBreathRatio);
    fields.Add("_updateType", &OrbitController::_updateType).annotations.Add(EnumFlagAttribute());
    fields.Add("_rotationPerSecond", &OrbitController::_rotationPerSecond);
    fields.Add("_isRotateReverseForLayer", &OrbitController::_isRotateReverseForLayer);
    fields.Add("_isOrbitEvenlySpaced", &OrbitController::_isOrbitEvenlySpaced);
}

// With the default sizes ring 0 has radius 2: 2 × 6.283 / 1 = 12.57, cut to 12, less 1 gives 11.
// Ring 1, at radius 3.5, holds 20.
int OrbitController::CapacityOf(int layer) const {
    // A ring too small for its width still takes one, so that every walk over the rings comes to an end.
    return std::max(Math::ToInt(RadiusOf(layer) * Turn / _widthPerOrbit) - 1, 1);
}

Vector3 OrbitController::AxisVector() const {
    switch (_rotateAxis) {
        case Axis::X: return Engine::Axis::Right;
        case Axis::Z: return Engine::Axis::Forward;
        default: return Engine::Axis::Up;
    }
}

// Takes off each ring's capacity until the position is used up. With rings of 11 and 20, position
// 11 leaves 0 and stays on ring 0, while 12 leaves 1 and goes on to ring 1.
int OrbitController::GetLayer(int index, int& maxCountOnLayer) const {
    int layer = 0;
    index -= CapacityOf(layer);
    while (index > 0) index -= CapacityOf(++layer);
    maxCountOnLayer = CapacityOf(layer);
    return layer;
}

// Without a root the rings hang under this object's parent, beside the object, so its own turning
// does not carry them.
Ref<Transform> OrbitController::holder() const { return _root ? _root : transform().parent(); }

Transform& OrbitController::center() { return _root ? *_root : transform(); }

Transform& OrbitController::GetRotator(int index) {
    // Rotators are made on first need and kept when their rings empty, until OnDestroy.
    while (std::ssize(_rotators) < index + 1) {
        const Ref<SceneObject> rotator = SceneObject::Create(fmt::format("{} Rotator:{}", name(), index));
        rotator->transform().SetParent(holder(), Keep::World);
        _rotators.emplace_back(rotator->transform());
    }
    Transform& rotator = *_rotators[static_cast<size_t>(index)];
    rotator.SetPosition(center().position());
    return rotator;
}

void OrbitController::AddOrbit(Transform& orbit, float duration) {
    if (_orbitAndWrappers.ContainsKey(orbit)) return;
    const Ref<SceneObject> wrapper = SceneObject::Create("OrbitWrapper:" + orbit.name());
    wrapper->transform().SetPosition(transform().position());
    wrapper->transform().SetParent(holder(), Keep::World);
    orbit.SetParent(wrapper->transform(), Keep::World);
    _orbitAndWrappers.Set(orbit, wrapper->transform());

    int capacity = 0;
    // The count before the insertion is the position of the last seated object, so a full ring is
    // still chosen: with 11 on a ring of 11 the newcomer enters ring 0 and Align moves the last
    // one out to ring 1.
    const int layer = GetLayer(static_cast<int>(_orbits.size()), capacity);
    auto pick = _orbits.end();
    float nearest = Math::Infinity;
    for (auto each = _orbits.begin(); each != _orbits.end(); ++each) {
        const auto wrapperOfEach = _orbitAndWrappers.TryGetValue(*each);
        if (!wrapperOfEach || _wrapperAndLayers.TryGetValue(*wrapperOfEach) != layer) continue;
        const float distance = glm::distance((*each)->position(), orbit.position());
        if (distance < nearest) {
            nearest = distance;
            pick = each;
        }
    }
    _orbits.insert(pick, orbit);
    Align(duration);
}

void OrbitController::RemoveOrbit(Transform& orbit) {
    const Ref<Transform> key = orbit;
    const auto wrapper = _orbitAndWrappers.TryGetValue(key);
    if (!wrapper) return;
    std::erase(_orbits, key);
    _orbitAndWrappers.Remove(key);
    _wrapperAndLayers.Remove(*wrapper);
    if (*wrapper) {
        Tween::Kill(*wrapper);
        Destroy((*wrapper)->gameObject());
    }
    Align(RemoveSeconds);
}

void OrbitController::Align(float duration) {
    // Flights hold the old wrappers and seats, so all are dropped and queued anew.
    _chaseUpdaters.clear();
    _maxOrbit = 0;
    const int count = static_cast<int>(_orbits.size());
    for (int layer = 0, position = 0; position < count; ++layer) {
        Transform& rotator = GetRotator(layer);
        const float radius = RadiusOf(layer);
        const int capacity = CapacityOf(layer);
        const int left = count - position;
        // Three objects left for a ring of 11 stand 120 degrees apart when evenly spaced, else
        // about 32.7.
        const float step = 360.0f / static_cast<float>(_isOrbitEvenlySpaced && capacity >= left ? left : capacity);
        for (const int end = position + std::min(capacity, left); position < end; ++position) {
            const Ref<Transform>& orbit = _orbits[static_cast<size_t>(position)];
            const auto found = _orbitAndWrappers.TryGetValue(orbit);
            if (!orbit || !found || !*found) continue;
            Transform& wrapper = **found;
            wrapper.SetParent(rotator, Keep::World);
            _wrapperAndLayers.Set(wrapper, layer);
            wrapper.SetLocalPosition({});
            // The angle counts from the start of the whole list, not of the ring: position 11, the
            // first on a ring of 20, stands at 11 × 18 = 198 degrees. The gaps within the ring
            // stay equal.
            const Quaternion turn = Math::AngleAxis(step * static_cast<float>(position), AxisVector());
            const Vector3 seat{0, 0, radius};
            if (duration > 0) {
                // An earlier tween must stop first, or both would set the wrapper's rotation while
                // the chaser brings the object to its seat.
                Tween::Kill(wrapper);
                Tween::LocalRotateTo(wrapper, turn, duration);
                _chaseUpdaters.emplace_back(orbit, wrapper, seat, ChaseSpeed);
            } else {
                wrapper.SetLocalRotation(turn);
                orbit->SetLocalPosition(seat);
            }
        }
        _maxOrbit = std::max(_maxOrbit, radius);
    }
}

void OrbitController::Rotate() {
    if (_root) _root->SetRotation({});
    const float seconds = Time::deltaTime();
    const Vector3 hub = center().position();
    for (size_t i = 0; i < _rotators.size(); ++i) {
        if (!_rotators[i]) continue;
        Transform& rotator = *_rotators[i];
        const bool isReversed = _isRotateReverseForLayer && i % 2 == 1;
        const float degrees = _rotationPerSecond * seconds * (isReversed ? -1.0f : 1.0f);
        rotator.SetLocalRotation(rotator.localRotation() * Math::AngleAxis(degrees, AxisVector()));
        rotator.SetPosition(hub);
    }
    // Walks backward, so an erased flight shifts only those already advanced.
    for (auto i = std::ssize(_chaseUpdaters) - 1; i >= 0; --i) {
        if (_chaseUpdaters[static_cast<size_t>(i)].Update(seconds)) _chaseUpdaters.erase(_chaseUpdaters.begin() + i);
    }
    const float breath = std::sin(static_cast<float>(Time::time()) * _wrapperBreathInterval) * _wrapperBreathRatio;
    for (const auto& [orbit, wrapper] : _orbitAndWrappers) {
        if (!wrapper || !wrapper->parent()) continue;
        // Set from the rotator's position, not added to the last offset, so the breathing does not
        // build up: with a ratio of 0.1 the wrapper stays within 0.1 of the hub.
        wrapper->SetPosition(wrapper->parent()->position() - breath * wrapper->forward());
    }
}

// Wrappers and rotators hang under the holder, which may lie outside this object, so they are
// destroyed one by one.
void OrbitController::OnDestroy() {
    for (const auto& [orbit, wrapper] : _orbitAndWrappers) {
        if (wrapper) Destroy(wrapper->gameObject());
    }
    for (const Ref<Transform>& rotator : _rotators) {
        if (rotator) Destroy(rotator->gameObject());
    }
}

} // namespace Quillmoor
