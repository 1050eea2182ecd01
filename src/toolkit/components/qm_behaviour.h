#pragma once

#include <any>
#include <list>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "toolkit/components/interfaces.h"
#include "utils/scene_objects.h"

namespace Engine {
class Animator;
class Body2D;
class Renderer;
} // namespace Engine

namespace Quillmoor {

/// A behaviour that searches for each class of component once and remembers the answer, even when that is none.
/// The three searches for a single component share one memory: the first to run for a class answers for all.
class QmBehaviour : public Engine::Behaviour, public virtual IGameObject, public virtual ITransform {
public:
    Engine::SceneObject& gameObject() const final { return Behaviour::gameObject(); }
    Engine::Transform& transform() const final { return Behaviour::transform(); }

    /// These fill the caller's own handle while it has never had a target.
    template <class T>
    static Engine::Ref<T> ReturnOrGet(const Engine::Component& c, Engine::Ref<T>& internalComponent) {
        if (IsUnset(internalComponent)) internalComponent = c.Find<T>();
        return internalComponent;
    }
    template <class T>
    static Engine::Ref<T> ReturnOrGetChildren(const Engine::Component& c, Engine::Ref<T>& internalComponent) {
        if (IsUnset(internalComponent)) internalComponent = c.FindInChildren<T>();
        return internalComponent;
    }
    template <class T>
    static Engine::Ref<T> ReturnOrGetParent(const Engine::Component& c, Engine::Ref<T>& internalComponent) {
        if (IsUnset(internalComponent)) internalComponent = Utils::GetComponentSelfOrInParent<T>(c);
        return internalComponent;
    }

protected:
    template <class T>
    Engine::Ref<T> ReturnOrGet() const {
        return Remembered([this] { return Find<T>(); });
    }
    template <class T>
    Engine::Ref<T> ReturnOrGetChildren() const {
        return Remembered([this] { return FindInChildren<T>(); });
    }
    template <class T>
    Engine::Ref<T> ReturnOrGetParent() const {
        return Remembered([this] { return Utils::GetComponentSelfOrInParent<T>(*this); });
    }
    template <class T>
    const std::vector<Engine::Ref<T>>& ReturnsOrGetChildren() const {
        return Remembered([this] { return FindAllInChildren<T>(); });
    }

    /// Whether a single `T` has been searched for, found or not.
    template <class T>
    bool HasComponent() const {
        return Recall<Engine::Ref<T>>() != nullptr;
    }
    /// That search's answer.
    template <class T>
    std::optional<Engine::Ref<T>> TryGetComponentByDict() const {
        const auto* const answer = Recall<Engine::Ref<T>>();
        return answer ? std::optional(*answer) : std::nullopt;
    }

    /// Renderers and the animator are looked for below the object too.
    Engine::Ref<Engine::Renderer> _renderer() const;
    const std::vector<Engine::Ref<Engine::Renderer>>& _renderers() const;
    Engine::Ref<Engine::Animator> _animator() const;
    Engine::Ref<Engine::Body> _rigidbody() const;
    Engine::Ref<Engine::Body2D> _rigidbody2D() const;
    Engine::Ref<Engine::Collider> _collider() const;
    Engine::Ref<Engine::Collider2D> _collider2D() const;

private:
    template <class T>
    static bool IsUnset(const Engine::Ref<T>& ref) {
        return !ref && !ref.isExpired();
    }

    template <class Answer>
    const Answer* Recall() const {
        for (const std::any& each : _answers) {
            if (const auto* const answer = std::any_cast<Answer>(&each)) return answer;
        }
        return nullptr;
    }

    template <class Search, class Answer = std::invoke_result_t<Search>>
    const Answer& Remembered(Search search) const {
        if (const Answer* const answer = Recall<Answer>()) return *answer;
        return _answers.emplace_back().emplace<Answer>(search());
    }

    /// A handle, or a list of handles, for each class asked about; told apart by their types.
    mutable std::list<std::any> _answers;
};

} // namespace Quillmoor
