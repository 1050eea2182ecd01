#pragma once

#include <string>
#include <vector>

#include "behaviours/kickers/key_down_kicker.h"
#include "engine/physics/force_mode.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class Body;
class ClipPlayer;
class ParticleSystem;
} // namespace Engine

namespace Quillmoor {

/// Shows, hides or toggles an object.
class ActiveChangeKicker final : public KeyDownKicker {
public:
    enum class ChangeType { ToActive, ToEnactive, ToToggle };

    static void Describe(Engine::Fields<ActiveChangeKicker>& fields);

private:
    void OnPressKey() override;

    Engine::Ref<Engine::SceneObject> _target;
    ChangeType _changeType = ChangeType::ToToggle;
};

/// Pushes a body in the physics step: along a direction, or away from a point. It adds a body when it finds none.
class AddForceKicker final : public KeyDownKicker {
public:
    enum class ForceType { Direction, FromPosition };

    static void Describe(Engine::Fields<AddForceKicker>& fields);

private:
    bool _runLateUpdate() const override { return false; }
    bool _runFixedUpdate() const override { return true; }
    void OnPressKey() override;

    ForceType _forceType = ForceType::Direction;
    /// The direction, or the point that the push comes from.
    Engine::Vector3 _p{0, 1, 0};
    float _force = 200;
    Engine::ForceMode _forceMode = Engine::ForceMode::Impulse;
    Engine::Ref<Engine::Body> _rigidbody;
};

/// Plays a clip by name, or the default clip for no name.
class AnimationKicker final : public KeyDownKicker {
public:
    static void Describe(Engine::Fields<AnimationKicker>& fields);

private:
    void OnPressKey() override;

    Engine::Ref<Engine::ClipPlayer> _animation;
    std::string _animationName;
};

/// Plays an animator state by name.
class AnimationStateKicker final : public KeyDownKicker {
public:
    static void Describe(Engine::Fields<AnimationStateKicker>& fields);

private:
    void OnPressKey() override;

    Engine::Ref<Engine::Animator> _animator;
    std::string _stateName;
};

/// Plays a clip, looping or not, on its own source; a second key stops it.
class LoopSoundKicker final : public KeyDownKicker {
public:
    static void Describe(Engine::Fields<LoopSoundKicker>& fields);

    bool ProcessKeyDown() override;
    bool TryEmulateKey(Engine::Key key, UpdateType updateType) override;
    void Stop();

private:
    void OnCreate() override;
    void OnPressKey() override;

    Engine::Ref<Engine::AudioClip> _clip;
    float _volumeScale = 1;
    bool _loop = false;
    Engine::Key _stopKey = Engine::Key::Y;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

/// Plays a particle system, and again a few times after.
class ParticleSystemKicker final : public KeyDownKicker {
public:
    static void Describe(Engine::Fields<ParticleSystemKicker>& fields);

private:
    void OnPressKey() override;
    static Engine::Routine CoReplay(Engine::Ref<Engine::ParticleSystem> system, int count, float interval);

    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    int _playCount = 1;
    float _interval = 0.1f;
};

/// Turns a transform to random Euler angles between two limits.
class RotateKicker final : public KeyDownKicker {
public:
    static void Describe(Engine::Fields<RotateKicker>& fields);

private:
    void OnPressKey() override;

    /// Its own when empty.
    Engine::Ref<Engine::Transform> _target;
    bool _isWorldRotation = false;
    Engine::Vector3 _minRotation{0, 0, -45};
    Engine::Vector3 _maxRotation{0, 0, 45};
};

/// Plays a list of sounds, each after its own delay.
class SoundKicker final : public KeyDownKicker {
public:
    struct Sound {
        static void Describe(Engine::Fields<Sound>& fields);

        Engine::Ref<Engine::AudioClip> clip;
        /// Negative: the kicker's own.
        float volumeScale = -1;
        /// Seconds after the key.
        float delay = 0;
    };

    static void Describe(Engine::Fields<SoundKicker>& fields);

private:
    void OnCreate() override;
    void OnPressKey() override;
    static Engine::Routine CoPlay(Engine::Ref<Engine::AudioSource> source, Sound sound, float volumeScale);

    Engine::Ref<Engine::AudioSource> _audioSource;
    float _volumeScale = 1;
    std::vector<Sound> _sounds;
};

} // namespace Quillmoor
