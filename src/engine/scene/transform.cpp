/*
 * Keeps the hierarchy's links and derives world values from local ones on demand. A change to a
 * local value or a link marks the transform and everything below it stale, and the next read
 * recomputes it, parents first. A parent holds its children and a scene its roots, and `siblings`
 * picks whichever list applies. Re-parenting changes the links, restores the world pose if asked,
 * and only then notifies components and refreshes activity.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    if (!_parent) return _localScale;
    const Vector3 above = _parent->lossyScale();
    // An even scale above is the same along every axis, so it just multiplies: 2 above and (1, 3,
    // 1) here give (2, 6, 2). Otherwise each matrix column is measured along the turned axis it
    // belongs to.
    if (above.x == above.y && above.y == above.z) return above * _localScale;
    const Matrix4& matrix = localToWorld();
    return {glm::dot(right(), Vector3(matrix[0])), glm::dot(up(), Vector3(matrix[1])),
            glm::dot(forward(), Vector3(matrix[2]))};
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent ? Math::Inverse(_parent->rotation()) * rotation : rotation);
}

void Transform::SetForward(const Vector3& direction, const Vector3& up) {
    if (Math::Normalized(direction) != Vector3()) SetRotation(Math::LookRotation(direction, up));
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // Ancestors are undone first, from the root down, then the own rotation and last the scale,
    // the reverse of how they were applied.
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return Math::DivideOrZero(Math::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* next = parent.get();
    Transform* previous = _parent;
    if (next == previous || gameObject()._isDying) return;
    // `IsChildOf` is true for the transform itself too, so this also rejects making it its own
    // parent.
    if (next && next->IsChildOf(*this)) throw std::invalid_argument(name() + " cannot become a child of itself.");

    // Read before relinking, after which they would be worked out from the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Relink(next, next ? nullptr : gameObject().scene().get());
    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 ownScale = _localScale;
        // With an own scale of one, `lossyScale` yields just what is inherited along the axes,
        // which is why the rotation is restored first. A world scale of 6 under an inherited 2
        // then gives 3.
        SetLocalScale(Vector3(1));
        const Vector3 inherited = lossyScale();
        // Under a parent of zero scale nothing gives the old size, so the object keeps its own.
        Vector3 scale = ownScale;
        for (int axis = 0; axis < 3; ++axis) {
            if (inherited[axis] != 0 && worldScale[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
        }
        SetLocalScale(scale);
    }

    gameObject().NotifyTree(&Component::OnParentChanged);
    if (previous) previous->gameObject().Notify(&Component::OnChildrenChanged);
    if (next) next->gameObject().Notify(&Component::OnChildrenChanged);
    gameObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::FindChild(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Transform* next = step == "." ? this : step == ".." ? _parent : nullptr;
    // A ".." at a root has no parent to go to and falls through to the search, as a child's name.
    if (!next) {
        const auto found = std::ranges::find(_children, step, &Transform::name);
        if (found == _children.end()) return nullptr;
        next = *found;
    }
    return slash == path.npos ? next : next->FindChild(path.substr(slash + 1));
}

int Transform::siblingIndex() const {
    const auto* list = siblings();
    return list ? static_cast<int>(std::ranges::find(*list, this) - list->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = siblings();
    if (!list) return;
    list->erase(list->begin() + siblingIndex());
    // The index counts without this transform, which has just been taken out. Of four siblings
    // three remain, so 9 is clamped to 3, the end.
    list->insert(list->begin() + std::clamp(index, 0, static_cast<int>(list->size())), this);
    if (_parent) _parent->gameObject().Notify(&Component::OnChildrenChanged);
}

void Transform::MarkStale() {
    _isStale = true;
    // A child that is already stale is passed over, since everything below it is stale too. For
    // the same reason `OnMoved` is not repeated for further moves until a world value has been
    // read again.
    for (Transform* child : _children) child->Invalidate();
    if (!_isWatched) return;
    for (const auto& component : gameObject().components()) {
        if (component->_watchesTransform && component->isAlive()) component->OnMoved();
    }
}

void Transform::Recompute() const {
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->localToWorld() * _localToWorld;
        // The parent's `_rotation` can be read directly, because `localToWorld` has just refreshed
        // it.
        _rotation = _parent->_rotation * _localRotation;
    }
    _isStale = false;
}

std::vector<Transform*>* Transform::siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void Transform::Relink(Transform* parent, Scene* scene) {
    // What moves was most often linked lately, so it is looked for from the end, and there the erase moves little.
    if (auto* list = siblings()) {
        if (const auto at = std::ranges::find(std::views::reverse(*list), this); at != list->rend())
            list->erase(std::prev(at.base()));
    }
    _parent = parent;
    _scene = scene;
    // `siblings` now follows the new links, so this is the new list; with neither parent nor scene
    // there is none to join.
    if (auto* list = siblings()) list->push_back(this);
    Invalidate();
}

} // namespace Engine
