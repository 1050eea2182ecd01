/*
 * Builds small physics scenes and records the contact calls their objects receive. Tests create
 * colliders, add bodies and recorders to them, advance with RunSteps and read the result from the
 * recorder.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {

/// Writes down the contact calls that it gets, as "enter Name"; stays are only counted.
class ContactRecorder final : public Behaviour {
public:
    // Hands over the calls and leaves the log empty, while `stays` and `lastHit` remain.
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    // Trigger and collision stays share this count.
    int stays = 0;
    // Set when a collision begins; stays and exits leave it as it was.
    Collision lastHit;
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        _calls.push_back("enter " + other.name());
        // Runs after the call is written down, so the entry is kept even if the function throws.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _calls.push_back("exit " + other.name()); }
    void OnCollisionEnter(const Collision& hit) override {
        _calls.push_back("hit " + hit.collider->name());
        lastHit = hit;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& hit) override { _calls.push_back("part " + hit.collider->name()); }

    std::vector<std::string> _calls;
};

class PhysicsFixture : public Testing::EngineTest {
protected:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    // Without a body until WithBody adds one.
    static Ref<BoxCollider> Box(std::string name, const Vector3& position, const Vector3& size = Vector3(1)) {
        const auto object = SceneObject::Create(std::move(name));
        object->transform().SetPosition(position);
        return object->Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
    }
    /// Its top is at height 0.
    static Ref<BoxCollider> Floor(float width = 40) { return Box("Floor", {0, -0.5f, 0}, {width, 1, width}); }

    static Ref<Body> WithBody(Ref<Component> part, bool isKinematic = false) {
        return part->gameObject().Add<Body>([&](Body& body) { body.SetKinematic(isKinematic); });
    }
    // Each call adds another recorder, so one object can carry several with separate logs.
    static Ref<ContactRecorder> Record(Ref<Component> part) { return part->gameObject().Add<ContactRecorder>(); }

    /// Frames of exactly one physics step each.
    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) runtime().Step(Time::fixedDeltaTime);
    }
};

} // namespace Engine
