#pragma once

#include <string>

#include "engine/content/bound_event.h"
#include "engine/scene/behaviour.h"
#include "toolkit/components/rigidbody_wrapper.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
} // namespace Engine

namespace Quillmoor {

/// Replays the last clip recorded of its object. A running game records none: recording is a tool's business, and the
/// tool hands the clip over with `SetLastAnimationClip`.
class RecordSupporter : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<RecordSupporter>& fields);

    /// These two do nothing while the game runs.
    virtual void StartRecord() {}
    virtual void StopRecord() {}
    /// Logs an error and plays nothing when there is no clip, or it cannot be added or played.
    virtual void PlayLastClip();

    bool isRecording() const { return _isRecording; }
    Engine::Ref<Engine::AnimationClip> lastAnimationClip() const { return _lastAnimationClip; }
    void SetLastAnimationClip(Engine::Ref<Engine::AnimationClip> clip) { _lastAnimationClip = clip; }

private:
    bool _isTrimStartAndEnd = true;
    std::string _savePath;
    Engine::BoundEvent<RecordSupporter&> _onRecordStart;
    Engine::BoundEvent<RecordSupporter&, Engine::AnimationClip&> _onRecordEnd;
    bool _isRecording = false;
    Engine::Ref<Engine::AnimationClip> _lastAnimationClip;
    Engine::Ref<Engine::ClipPlayer> _animation;
};

/// Throws its body from one start position, with a random impulse and spin, each time a recording starts.
class PhysicsRecordSupporter final : public RecordSupporter {
public:
    static void Describe(Engine::Fields<PhysicsRecordSupporter>& fields);

    void StartRecord() override;
    void StopRecord() override;
    void PlayLastClip() override;

private:
    void OnCreate() override;

    Engine::Vector3 _minPower;
    Engine::Vector3 _maxPower;
    Engine::Vector3 _minTorque;
    Engine::Vector3 _maxTorque;
    RigidbodyWrapper _rigidbody;
    Engine::Vector3 _startPosition;
};

} // namespace Quillmoor
