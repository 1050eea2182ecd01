/*
 * Declares small interfaces through which code reaches an object's engine parts without knowing
 * its class.
 */
#pragma once

#include "engine/core/ref.h"

namespace Engine {
class Body;
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

/// Extend these two virtually: `QmBehaviour` fulfils both.
class IGameObject {
public:
    virtual ~IGameObject() = default;
    virtual Engine::SceneObject& gameObject() const = 0;
};

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual Engine::Transform& transform() const = 0;
};

class IRigidbody {
public:
    virtual ~IRigidbody() = default;
    // Returned as a `Ref`, which can be empty, where `gameObject()` and `transform()` give plain
    // references; test it before use.
    virtual Engine::Ref<Engine::Body> rigidbody() const = 0;
};

class ICollider {
public:
    virtual ~ICollider() = default;
    virtual Engine::Ref<Engine::Collider> collider() const = 0;
};

} // namespace Quillmoor
