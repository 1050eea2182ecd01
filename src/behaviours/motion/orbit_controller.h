#pragma once

#include <vector>

#include "behaviours/motion/chaser.h"
#include "behaviours/phased_behaviour.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace Quillmoor {

/// Lays objects out on concentric rings round its object and spins the rings, each object breathing in and out.
/// A ring of radius r holds trunc(2πr / `_widthPerOrbit`) − 1 objects, and at least one.
class OrbitController final : public PhasedBehaviour {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Engine::Fields<OrbitController>& fields);

    /// Joins the ring nearest its end, beside the nearest object there, and flies in over `duration` seconds. An
    /// object that already orbits is left alone.
    void AddOrbit(Engine::Transform& orbit, float duration);
    /// Destroys the object with its wrapper, and closes the gap over 0.25 s.
    void RemoveOrbit(Engine::Transform& orbit);
    /// Lays every object out again; at once for a duration of 0 or less.
    void Align(float duration);
    /// The ring of the 1-based position, and how many that ring holds.
    int GetLayer(int index, int& maxCountOnLayer) const;

    /// The largest radius in use; 0 without objects.
    float maxOrbit() const { return _maxOrbit; }

private:
    UpdateType phases() const override { return _updateType; }
    void OnPhase() override { Rotate(); }
    void OnDestroy() override;

    float RadiusOf(int layer) const { return _minOrbitDistance + _distancePerLayer * static_cast<float>(layer); }
    int CapacityOf(int layer) const;
    Engine::Vector3 AxisVector() const;
    Engine::Transform& GetRotator(int index);
    /// Where the rings turn about.
    Engine::Transform& center();
    Engine::Ref<Engine::Transform> holder() const;
    void Rotate();

    Engine::Ref<Engine::Transform> _root;
    float _widthPerOrbit = 1;
    float _minOrbitDistance = 2;
    float _distancePerLayer = 1.5f;
    Axis _rotateAxis = Axis::Y;
    /// The angular rate of the breathing, and its reach in world units.
    float _wrapperBreathInterval = 2;
    float _wrapperBreathRatio = 0.1f;
    UpdateType _updateType = UpdateType::LateUpdate;
    /// Degrees per second.
    float _rotationPerSecond = 360;
    bool _isRotateReverseForLayer = true;
    /// The last, partly filled ring spreads its objects round the whole circle.
    bool _isOrbitEvenlySpaced = false;

    /// One for each ring, by ring.
    std::vector<Engine::Ref<Engine::Transform>> _rotators;
    std::vector<Engine::Ref<Engine::Transform>> _orbits;
    SerializableDictionary<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>> _orbitAndWrappers;
    SerializableDictionary<Engine::Ref<Engine::Transform>, int> _wrapperAndLayers;
    std::vector<Chaser::Updater> _chaseUpdaters;
    float _maxOrbit = 0;
};

} // namespace Quillmoor
