/*
 * Plays a recorded clip through a clip player on the same object, and throws a physics body for
 * the recording. The physics variant holds its body kinematic except between `StartRecord` and the
 * next `StopRecord` or `PlayLastClip`. `OnCreate` has to run first, as it wraps the body and notes
 * the start position the other methods rely on.
 */
#include "behaviours/recording/record_supporter.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "utils/random.h"

namespace Quillmoor {
using namespace Engine;

void RecordSupporter::Describe(Fields<RecordSupporter>& fields) {
    fields.Add("_isTrimStartAndEnd", &RecordSupporter::_isTrimStartAndEnd);
    fields.Add("_savePath", &RecordSupporter::_savePath);
    fields.Add("_onRecordStart", &RecordSupporter::_onRecordStart);
    fields.Add("_onRecordEnd", &RecordSupporter::_onRecordEnd);
    // These point to virtual methods, so a call through them on a derived object reaches its
    // overrides.
    fields.Method("StartRecord", &RecordSupporter::StartRecord);
    fields.Method("StopRecord", &RecordSupporter::StopRecord);
    fields.Method("PlayLastClip", &RecordSupporter::PlayLastClip);
}

void RecordSupporter::PlayLastClip() {
    if (!_lastAnimationClip) {
        Log::Error("Last Animation Clip is null");
        return;
    }
    // The player is looked up on first use and kept. One is added if the object has none, set not
    // to start by itself because the clip is started by name below.
    if (!_animation) {
        _animation = gameObject().Find<ClipPlayer>();
        if (!_animation)
            _animation = gameObject().Add<ClipPlayer>([](ClipPlayer& made) { made.playAutomatically = false; });
    }
    const std::string& name = _lastAnimationClip->name();
    // Empties the player first, so an earlier recording of the same name cannot be played instead.
    // A player that was already on the object loses its other clips too.
    _animation->RemoveAllClips();
    _animation->AddClip(_lastAnimationClip);
    if (!_animation->FindClip(name)) {
        Log::Error("Failed to add clip: " + name);
        return;
    }
    _animation->defaultClip = _lastAnimationClip;
    if (!_animation->Play(name)) Log::Error("Failed to play clip: " + name);
}

void PhysicsRecordSupporter::Describe(Fields<PhysicsRecordSupporter>& fields) {
    fields.Inherit<RecordSupporter>();
    fields.Add("_minPower", &PhysicsRecordSupporter::_minPower);
    fields.Add("_maxPower", &PhysicsRecordSupporter::_maxPower);
    fields.Add("_minTorque", &PhysicsRecordSupporter::_minTorque);
    fields.Add("_maxTorque", &PhysicsRecordSupporter::_maxTorque);
}

void PhysicsRecordSupporter::OnCreate() {
    _rigidbody = RigidbodyWrapper(gameObject());
    _rigidbody.SetKinematic(true);
    // Taken once, so each throw starts from where the object stood at creation, not from where the
    // last one ended.
    _startPosition = transform().position();
}

void PhysicsRecordSupporter::StartRecord() {
    _rigidbody.SetPosition(_startPosition);
    transform().SetPosition(_startPosition);
    // A kinematic body does not respond to forces, so this has to come before the impulses.
    _rigidbody.SetKinematic(false);
    // The spin limit is the length of the largest torque, (3, 4, 0) giving 5, and is set before
    // the torque is applied.
    _rigidbody.SetMaxAngularVelocity(glm::length(_maxTorque));
    _rigidbody.AddForce(Utils::RandomVector3(_minPower, _maxPower), ForceMode::Impulse);
    _rigidbody.AddTorque(Utils::RandomVector3(_minTorque, _maxTorque), ForceMode::Impulse);
    RecordSupporter::StartRecord();
}

void PhysicsRecordSupporter::StopRecord() {
    _rigidbody.SetKinematic(true);
    RecordSupporter::StopRecord();
}

void PhysicsRecordSupporter::PlayLastClip() {
    // Keeps physics from moving the body while the clip drives the object.
    _rigidbody.SetKinematic(true);
    RecordSupporter::PlayLastClip();
}

} // namespace Quillmoor
