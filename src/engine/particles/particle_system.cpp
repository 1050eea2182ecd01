/*
 * Simulates particles on the CPU and submits them for drawing. Play puts a system on a shared
 * list; AdvanceAll steps each listed system once a frame and drops those that neither emit nor
 * have particles left. Within a step, living particles move and age first, and then EmitDue works
 * out how many are due and Emit creates them. Submit draws whatever is alive. With
 * `followsObject`, particles are kept in the object's space and transformed on reading; otherwise
 * Emit converts them to world space once.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/view_builder.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Holds a system once at most, which `_isListed` ensures. An entry whose system is gone tests as
// null and is dropped by AdvanceAll.
struct PlayingSystems {
    std::vector<Ref<ParticleSystem>> systems;
};

// The stand-by picture for systems with neither model nor sprite. `texture` must be declared
// before `sprite`, which is built from it.
struct SoftDisc {
    static constexpr int Side = 64;

    static Bitmap Paint() {
        Bitmap bitmap({Side, Side});
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // The distance from the centre, where 1 is the middle of a side. The disc is
                // opaque up to 0.75 and gone at 1, so the corners, at about 1.39, are clear.
                const float out = glm::length((Vector2(x, y) + 0.5f) / (Side / 2.0f) - 1.0f);
                bitmap.Set(x, y, Colors::White.WithAlpha(1 - glm::smoothstep(0.75f, 1.0f, out)));
            }
        }
        return bitmap;
    }

    Texture texture{Paint()};
    Sprite sprite{texture, {{}, Vector2(Side)}};
};

// Equal ends return at once and draw no random number.
float Pick(ParticleSystem::Range range) { return range.x == range.y ? range.x : Random::Range(range.x, range.y); }

Vector3 PickDirection(ParticleSystem::Shape shape, float angle) {
    if (shape == ParticleSystem::Shape::Sphere) return Random::OnUnitSphere();
    const float turn = Random::Range(0.0f, 2 * Math::Pi);
    // Picking the height evenly, rather than the angle, spreads directions evenly over the cone's
    // cap. At 25 degrees it lies between about 0.906 and 1.
    const float rise = shape == ParticleSystem::Shape::Cone ? Random::Range(std::cos(angle * Math::DegToRad), 1.0f) : 0;
    // Completes a unit vector. Rounding could push the difference just below zero, where the root
    // would be NaN.
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));
    return {out * std::cos(turn), rise, out * std::sin(turn)};
}

} // namespace

void ParticleSystem::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time);
    fields.Add("count", &Burst::count);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("playsOnEnable", &ParticleSystem::playsOnEnable);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loops", &ParticleSystem::loops);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("angle", &ParticleSystem::angle);
    fields.Add("followsObject", &ParticleSystem::followsObject);
    fields.Add("lifetime", &ParticleSystem::lifetime);
    fields.Add("speed", &ParticleSystem::speed);
    fields.Add("size", &ParticleSystem::size);
    fields.Add("startRotation", &ParticleSystem::startRotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("startColor", &ParticleSystem::startColor);
    fields.Add("tints", &ParticleSystem::tints);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Add("sprite", &ParticleSystem::sprite);
    fields.Add("model", &ParticleSystem::model);
    // These wrappers take no arguments, as a pointer to Play or Stop would not carry their
    // defaults.
    fields.Method("Play", &ParticleSystem::PlayAll);
    fields.Method("Stop", &ParticleSystem::StopAll);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, StopBehavior::StopEmittingAndClear);
    Renderer::OnDisable();
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (const auto& system : FindAllInChildren<ParticleSystem>()) system->Play(false);
        return;
    }
    // Not `isRunning`: another component may start it while their objects are still being enabled.
    if (!enabled() || !gameObject().isActiveInHierarchy()) return;
    _isEmitting = true;
    _time = _owed = 0;
    // A system that is still listed, say because old particles linger, must not be added again, or
    // it would advance twice a frame.
    if (!std::exchange(_isListed, true)) Shared<PlayingSystems>().systems.emplace_back(this);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (withChildren) {
        for (const auto& system : FindAllInChildren<ParticleSystem>()) system->Stop(false, behavior);
        return;
    }
    // The system stays on the list, so that remaining particles live out their time; AdvanceAll
    // removes it once it is idle.
    _isEmitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::AdvanceAll() {
    // Advancing inside the predicate saves a second pass. Nothing called from here may start a
    // system, since the list must not grow while it is being erased from.
    std::erase_if(Shared<PlayingSystems>().systems, [](const Ref<ParticleSystem>& system) {
        if (!system) return true;
        system->Advance(Time::deltaTime());
        system->_isListed = system->isPlaying();
        return !system->_isListed;
    });
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay gives the same slowing however the time is cut up: two steps of 0.1
    // multiply to one of 0.2.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Axis::Up * (gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emitting comes last, so new particles are drawn once at their starting place before they
    // move.
    if (_isEmitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    // The lower limit keeps a duration of 0 from looping forever below.
    const float cycle = std::max(duration, 0.01f);
    while (_isEmitting && seconds > 0) {
        // Splits the frame where a cycle ends. With a cycle of 1, `_time` at 0.9 and 0.3 seconds
        // to go, the first step is 0.1 and, when looping, the next is 0.2 from time 0.
        const float step = std::min(seconds, cycle - _time);
        const bool endsCycle = step < seconds;
        for (const Burst& burst : bursts) {
            // The window excludes its end, so a burst on the border of two steps fires once, in
            // the later one. The last step of a cycle includes the end, since a burst timed
            // exactly there has no later window.
            if (burst.time >= _time && (burst.time < _time + step || (endsCycle && burst.time <= cycle)))
                Emit(burst.count);
        }
        // Carries fractions between frames: a rate of 30 over 0.02 seconds earns 0.6, which emits
        // nothing; the next frame makes 1.2, emits one and keeps 0.2. Particles refused by
        // `maxParticles` are not owed later.
        _owed += rate * step;
        Emit(Math::FloorToInt(_owed));
        _owed -= std::floor(_owed);

        seconds -= step;
        _time = endsCycle ? 0 : _time + step;
        _isEmitting = loops || !endsCycle;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && std::ssize(_particles) < maxParticles; ++i) {
        const Vector3 direction = PickDirection(shape, angle);
        // A cone's particles start on a flat disc around its base, so the direction loses its
        // height. A circle's start on the rim, the others' at a random distance within the radius.
        const Vector3 outwards = shape == Shape::Cone ? Math::Normalized(Math::Flattened(direction)) : direction;
        Particle particle{.position = outwards * (radius * (shape == Shape::Circle ? 1 : Random::Value())),
                          .velocity = direction * Pick(speed),
                          .color = tints.empty() ? startColor : startColor * tints[Random::Range(0, int(tints.size()))],
                          .size = Pick(size),
                          .rotation = Pick(startRotation),
                          .spin = Pick(spin),
                          .axis = model ? Random::OnUnitSphere() : Axis::Forward,
                          .lifetime = Pick(lifetime)};
        // From here on the object's transform no longer affects these particles, so its scale must
        // go into the size now. Followers get theirs in Submit.
        if (!followsObject) {
            particle.position = transform().TransformPoint(particle.position);
            particle.velocity = transform().TransformVector(particle.velocity);
            particle.size *= std::abs(transform().lossyScale().x);
        }
        _particles.push_back(particle);
    }
}

Vector3 ParticleSystem::PlaceOf(const Particle& particle) const {
    return followsObject ? transform().TransformPoint(particle.position) : particle.position;
}

Bounds ParticleSystem::bounds() const {
    // Starts from a real particle, because the object may have moved far from those it left
    // behind.
    Bounds bounds{_particles.empty() ? transform().position() : PlaceOf(_particles.front())};
    for (const Particle& particle : _particles) bounds.Include(Bounds{PlaceOf(particle), Vector3(particle.size)});
    return bounds;
}

void ParticleSystem::Submit(ViewBuilder& view) {
    if (_particles.empty()) return;
    const Sprite& picture = sprite ? *sprite : Shared<SoftDisc>().sprite;
    // Sprites are `size` wide and keep the picture's aspect ratio.
    const Vector3 proportions = model ? Vector3(1) : Vector3(1, picture.size().y / picture.size().x, 1);
    const float scale = followsObject ? std::abs(transform().lossyScale().x) : 1;
    const Quaternion facing = model ? Quaternion() : view.viewpoint().rotation;

    Surface surface{.look = model ? MaterialAt(0).look() : FlatLook(), .sortingOrder = sortingOrder};
    // One depth for them all keeps them in one draw call.
    surface.sortingPoint = transform().position();
    for (const Particle& particle : _particles) {
        const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
        surface.color = particle.color * colorOverLife.Evaluate(life);
        // The spin is applied before the facing, so a sprite turns within its own plane. The minus
        // sign makes positive angles clockwise on the screen.
        surface.matrix = Math::Compose(PlaceOf(particle), facing * Math::AngleAxis(-particle.rotation, particle.axis),
                                       proportions * (particle.size * scale * sizeOverLife.Evaluate(life)));
        if (!model) {
            SubmitSprite(view, picture, surface);
            continue;
        }
        for (const auto& section : model->whole().Merged({})) {
            surface.mesh = section.mesh.get();
            view.Add(surface);
        }
    }
}

} // namespace Engine
