#pragma once

#include "engine/graphics/gradient.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/curve.h"

namespace Engine {

/// Emits and draws particles: copies of `model`, or else `sprite` or a soft disc facing the camera.
/// Disabling it, or deactivating its object, stops it and clears them.
class ParticleSystem final : public Renderer {
public:
    /// Each particle draws a value between the two. Content spells one number or [from, to].
    using Range = Vector2;
    /// Where particles start and which way they fly. A cone opens along +y, a circle lies in x and z.
    enum class Shape { Sphere, Cone, Circle };
    enum class StopBehavior { StopEmittingAndClear, StopEmitting };

    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// The axis that a model tumbles about.
        Vector3 axis;
        float age = 0;
        float lifetime = 0;
    };

    static void Describe(Fields<ParticleSystem>& fields);
    /// The frame's step for every system that is playing.
    static void AdvanceAll();

    /// Starts emitting from the beginning. Particles that are still alive stay.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    bool isEmitting() const { return _isEmitting; }
    /// It emits, or has particles left.
    bool isPlaying() const { return _isEmitting || !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

    bool playsOnEnable = true;
    /// Seconds of emitting.
    float duration = 1;
    bool loops = false;
    /// Particles a second, besides the bursts.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Sphere;
    float radius = 0;
    /// From the cone's axis to its side.
    float angle = 25;
    /// Otherwise particles stay where they were emitted when the object moves on.
    bool followsObject = false;

    Range lifetime{1};
    Range speed{2};
    Range size{0.2f};
    /// Degrees, clockwise on the screen.
    Range startRotation;
    /// Degrees a second.
    Range spin;
    Color startColor = Colors::White;
    /// When there are any, each particle multiplies its start colour by a random one of them.
    std::vector<Color> tints;

    /// Downwards, in units a second squared.
    float gravity = 0;
    /// Speed falls by a factor of e each 1 / `drag` seconds.
    float drag = 0;
    /// These multiply the start values over a particle's life, from 0 to 1.
    Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
    Gradient colorOverLife;

    Ref<Sprite> sprite;
    Ref<Model> model;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    void Advance(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    Vector3 PlaceOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isListed = false;
    float _time = 0;
    /// The fraction of a particle that the rate has earned.
    float _owed = 0;
};

} // namespace Engine
