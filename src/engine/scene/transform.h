#pragma once

#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// An object's place in the hierarchy and in space. World values are worked out when they are read.
class Transform final : public Component {
public:
    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    Vector3 localEulerAngles() const { return Math::ToEuler(_localRotation); }

    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        Invalidate();
    }
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 position() const { return Vector3(localToWorld()[3]); }
    Quaternion rotation() const { return Refreshed()._rotation; }
    /// The world scale along its own axes; approximate when a stretched parent skews it.
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return Math::ToEuler(rotation()); }
    Vector3 right() const { return rotation() * Axis::Right; }
    Vector3 up() const { return rotation() * Axis::Up; }
    Vector3 forward() const { return rotation() * Axis::Forward; }
    const Matrix4& localToWorld() const { return Refreshed()._localToWorld; }
    /// Asks for what `localToWorld` reads to be brought in, for a walk over many transforms that lie apart.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_localToWorld);
        __builtin_prefetch(&_localToWorld[3]);
    }

    void SetPosition(const Vector3& position) {
        SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
    }
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
    /// A zero direction changes nothing.
    void SetForward(const Vector3& direction, const Vector3& up = Axis::Up);
    void LookAt(const Vector3& point, const Vector3& up = Axis::Up) { SetForward(point - position(), up); }

    /// From local to world space: a point, a vector (scaled), a direction (only turned).
    Vector3 TransformPoint(const Vector3& point) const { return Vector3(localToWorld() * Vector4(point, 1)); }
    Vector3 TransformVector(const Vector3& vector) const { return Vector3(localToWorld() * Vector4(vector, 0)); }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    /// And back. An axis of zero scale gives zero.
    Vector3 InverseTransformPoint(const Vector3& point) const { return InverseTransformVector(point - position()); }
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const { return Math::Inverse(rotation()) * direction; }

    Ref<Transform> parent() const { return _parent; }
    /// Becomes the last child, or a root for an empty parent. Throws when the parent is below this object.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// Do not re-parent or destroy children while walking this; copy it first.
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Throws on a bad index.
    Transform& child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// Follows a path of names such as "Body/Arm"; "." and ".." work as they do for files.
    Ref<Transform> FindChild(std::string_view path);

    int siblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Component;
    friend class SceneObject;
    friend class World;

    void Invalidate() {
        if (!_isStale) MarkStale();
    }
    const Transform& Refreshed() const {
        if (_isStale) Recompute();
        return *this;
    }
    void MarkStale();
    void Recompute() const;
    /// The parent's children or the scene's roots; null for the root of a template.
    std::vector<Transform*>* siblings() const;
    void Relink(Transform* parent, Scene* scene);

    /// When this is set it is set on everything below too.
    mutable bool _isStale = true;
    bool _isWatched = false;
    Vector3 _localPosition;
    Vector3 _localScale{1};
    Transform* _parent = nullptr;
    Quaternion _localRotation;
    mutable Quaternion _rotation;
    mutable Matrix4 _localToWorld;
    std::vector<Transform*> _children;
    /// Set on the roots of a scene only.
    Scene* _scene = nullptr;
};

} // namespace Engine
