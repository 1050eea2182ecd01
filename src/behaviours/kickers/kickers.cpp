/*
 * Holds the actions behind the concrete kickers; each OnPressKey runs for a real or an emulated
 * key. Some kickers look up a missing component on the first press and keep it, while the sound
 * kickers get their source in OnCreate. Work that needs waiting is done in static routines that
 * carry their own copies of what they use, so they do not read the kicker's fields later.
 */
#include "behaviours/kickers/kickers.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"

namespace Quillmoor {
using namespace Engine;

namespace {

/// The component given, or else the first on the object or its active children, which it then keeps.
template <class T>
Ref<T> FindOwn(const Component& kicker, Ref<T>& given) {
    // Written back through the reference into the kicker's field, so the search is not repeated.
    // When nothing is found the field stays empty, the press does nothing, and the next press
    // searches again.
    if (!given) given = kicker.FindInChildren<T>(Include::Active);
    return given;
}

/// A routine cannot start on an object that is switched off; an emulated key may reach one.
bool CanRun(const Behaviour& behaviour) { return behaviour.gameObject().isActiveInHierarchy(); }

} // namespace

void ActiveChangeKicker::Describe(Fields<ActiveChangeKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_target", &ActiveChangeKicker::_target);
    fields.Add("_changeType", &ActiveChangeKicker::_changeType);
}

void ActiveChangeKicker::OnPressKey() {
    if (!_target) {
        Log::Error(name() + "のtargetが設定されていませんぞ。");
        return;
    }
    switch (_changeType) {
        case ChangeType::ToActive: _target->SetActive(true); break;
        case ChangeType::ToEnactive: _target->SetActive(false); break;
        // Reads the object's own switch, so it flips even when a parent is inactive.
        case ChangeType::ToToggle: _target->SetActive(!_target->isActiveSelf()); break;
    }
}

void AddForceKicker::Describe(Fields<AddForceKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_forceType", &AddForceKicker::_forceType);
    fields.Add("_p", &AddForceKicker::_p);
    fields.Add("_force", &AddForceKicker::_force);
    fields.Add("_forceMode", &AddForceKicker::_forceMode);
    fields.Add("_rigidbody", &AddForceKicker::_rigidbody);
}

void AddForceKicker::OnPressKey() {
    if (!_rigidbody) _rigidbody = gameObject().FindOrAdd<Body>();
    // A plain direction is not normalised, so its length scales the push: (0, 2, 0) with a force
    // of 200 gives (0, 400, 0).
    Vector3 direction = _p;
    if (_forceType == ForceType::FromPosition) {
        const Vector3 away = transform().position() - _p;
        // Away from a point only the direction counts: with the point at the origin and the object
        // at (3, 0, 4), it is (0.6, 0, 0.8). An object practically at the point gets no push,
        // because a zero vector cannot be normalised.
        direction = glm::length(away) > 1e-5f ? glm::normalize(away) : Vector3();
    }
    _rigidbody->AddForce(direction * _force, _forceMode);
}

void AnimationKicker::Describe(Fields<AnimationKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_animation", &AnimationKicker::_animation);
    fields.Add("_animationName", &AnimationKicker::_animationName);
}

void AnimationKicker::OnPressKey() {
    if (const Ref<ClipPlayer> animation = FindOwn(*this, _animation)) animation->Play(_animationName);
}

void AnimationStateKicker::Describe(Fields<AnimationStateKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_animator", &AnimationStateKicker::_animator);
    fields.Add("_stateName", &AnimationStateKicker::_stateName);
}

void AnimationStateKicker::OnPressKey() {
    if (const Ref<Animator> animator = FindOwn(*this, _animator)) animator->Play(AnimatorId(_stateName));
}

void LoopSoundKicker::Describe(Fields<LoopSoundKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_clip", &LoopSoundKicker::_clip);
    fields.Add("_volumeScale", &LoopSoundKicker::_volumeScale);
    fields.Add("_loop", &LoopSoundKicker::_loop);
    fields.Add("_stopKey", &LoopSoundKicker::_stopKey);
    fields.Method("Stop", &LoopSoundKicker::Stop);
}

// Always a source of its own, because OnPressKey replaces the clip, loop and volume, and Stop ends
// whatever it plays.
void LoopSoundKicker::OnCreate() { _audioSource = gameObject().Add<AudioSource>(); }

bool LoopSoundKicker::ProcessKeyDown() {
    const bool plays = KeyDownKicker::ProcessKeyDown();
    // Read whether or not the play key was pressed. When both go down together the sound is
    // started first and then stopped, so stopping wins.
    const bool stops = Input::WasKeyPressed(_stopKey);
    if (stops) Stop();
    return plays || stops;
}

bool LoopSoundKicker::TryEmulateKey(Key key, UpdateType updateType) {
    const bool plays = KeyDownKicker::TryEmulateKey(key, updateType);
    // The base call checks only the play key, so the stop key needs its own test of key and phase.
    const bool stops = key == _stopKey && IsUpdateTiming(updateType);
    if (stops) Stop();
    return plays || stops;
}

void LoopSoundKicker::Stop() {
    if (_audioSource) _audioSource->Stop();
}

void LoopSoundKicker::OnPressKey() {
    // Applied on every press, so changed settings take effect the next time the sound is started.
    _audioSource->SetClip(_clip);
    _audioSource->SetLoop(_loop);
    _audioSource->SetVolume(_volumeScale);
    _audioSource->Play();
}

void ParticleSystemKicker::Describe(Fields<ParticleSystemKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_particleSystem", &ParticleSystemKicker::_particleSystem);
    fields.Add("_playCount", &ParticleSystemKicker::_playCount);
    fields.Add("_interval", &ParticleSystemKicker::_interval);
}

void ParticleSystemKicker::OnPressKey() {
    const Ref<ParticleSystem> system = FindOwn(*this, _particleSystem);
    if (!system) return;
    if (system->playsOnEnable) {
        // Such a system starts whenever it is switched on, so every other press starts it.
        system->gameObject().SetActive(!system->gameObject().isActiveSelf());
    } else {
        system->Play();
    }
    // The press itself counts as the first play, so the routine does the rest: a count of 3 at 0.1
    // seconds replays after about 0.1 and 0.2 seconds. An inactive kicker skips the replays only.
    // A further press does not cancel replays still waiting.
    if (_playCount > 1 && CanRun(*this)) Run(CoReplay(system, _playCount - 1, _interval));
}

Routine ParticleSystemKicker::CoReplay(Ref<ParticleSystem> system, int count, float interval) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(interval);
        // Tested after each wait, since the system may have been destroyed in the meantime.
        if (system) system->Play();
    }
}

void RotateKicker::Describe(Fields<RotateKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_target", &RotateKicker::_target);
    fields.Add("_isWorldRotation", &RotateKicker::_isWorldRotation);
    fields.Add("_minRotation", &RotateKicker::_minRotation);
    fields.Add("_maxRotation", &RotateKicker::_maxRotation);
}

void RotateKicker::OnPressKey() {
    Transform& target = _target ? *_target : transform();
    Vector3 degrees;
    // Each axis is drawn separately, and equal limits fix it: the defaults keep x and y at 0 and
    // vary z between -45 and 45. The result replaces the rotation and is not added to it.
    for (int axis = 0; axis < 3; ++axis) degrees[axis] = Random::Range(_minRotation[axis], _maxRotation[axis]);
    if (_isWorldRotation) {
        target.SetEulerAngles(degrees);
    } else {
        target.SetLocalEulerAngles(degrees);
    }
}

void SoundKicker::Sound::Describe(Fields<Sound>& fields) {
    fields.Add("clip", &Sound::clip);
    fields.Add("volumeScale", &Sound::volumeScale);
    fields.Add("delay", &Sound::delay);
}

void SoundKicker::Describe(Fields<SoundKicker>& fields) {
    fields.Inherit<KeyDownKicker>();
    fields.Add("_volumeScale", &SoundKicker::_volumeScale);
    fields.Add("_sounds", &SoundKicker::_sounds);
}

// An existing source can be shared, because CoPlay leaves its clip, loop and volume settings
// alone.
void SoundKicker::OnCreate() { _audioSource = gameObject().FindOrAdd<AudioSource>(); }

void SoundKicker::OnPressKey() {
    // Sounds without a delay also go through a routine, so an inactive kicker plays nothing at
    // all.
    if (!CanRun(*this)) return;
    // One routine for each sound makes every delay count from the key: delays of 0.5 and 1 play at
    // 0.5 and 1 seconds, not at 0.5 and 1.5.
    for (const Sound& sound : _sounds) Run(CoPlay(_audioSource, sound, _volumeScale));
}

// The sound is taken by value because the routine outlives the loop that starts it; a reference
// into _sounds could dangle if the list changed during the delay.
Routine SoundKicker::CoPlay(Ref<AudioSource> source, Sound sound, float volumeScale) {
    if (sound.delay > 0) co_await Seconds(sound.delay);
    // The sound's own scale replaces the kicker's and is not multiplied by it. With a kicker's
    // scale of 0.8, -1 plays at 0.8 and 0.5 at 0.5; 0 counts as a scale of its own.
    if (source) source->PlayOneShot(sound.clip, sound.volumeScale < 0 ? volumeScale : sound.volumeScale);
}

} // namespace Quillmoor
