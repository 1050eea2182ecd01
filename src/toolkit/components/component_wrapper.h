#pragma once

#include <concepts>
#include <type_traits>

#include "engine/scene/scene_object.h"
#include "toolkit/components/interfaces.h"

namespace Engine {
template <class T>
struct Codec;
}

namespace Quillmoor {

/// The part of a wrapper that does not depend on its kinds. It finds them on first use, and never again.
class ComponentWrapperBase : public IGameObject, public ITransform {
public:
    static void Describe(Engine::Fields<ComponentWrapperBase>& fields);

    /// These two throw when no component is wrapped.
    Engine::SceneObject& gameObject() const override { return _component->gameObject(); }
    Engine::Transform& transform() const override { return _component->transform(); }

    /// Whether either kind is there. Without one, every other operation logs an error and does nothing.
    bool HasInstance() const { return IsA() || IsB(); }

    /// Kills the tweens whose target is the component that the operations go to.
    void DOKill() const;

protected:
    explicit ComponentWrapperBase(Engine::Ref<Engine::Component> component = nullptr) : _component(component) {}

    void Init() const;
    bool IsA() const;
    bool IsB() const;
    static void ReportMissingInstance();

    Engine::Ref<Engine::Component> _component;
    mutable Engine::Ref<Engine::Component> _a;
    mutable Engine::Ref<Engine::Component> _b;

private:
    template <class T>
    friend struct Engine::Codec;

    /// Fills in `_a` and `_b`.
    virtual void FindKinds() const = 0;
    void Read(const Engine::Reader& reader);

    mutable bool _isInit = false;
};

/// One set of operations over whichever of two kinds of component is on an object; `A` wins when both are.
template <class A, class B>
class ComponentWrapper : public ComponentWrapperBase {
public:
    ComponentWrapper() = default;
    explicit ComponentWrapper(Engine::Component& component) : ComponentWrapperBase(component) { Init(); }
    explicit ComponentWrapper(Engine::SceneObject& object) : ComponentWrapper(object.transform()) {}

protected:
    /// Reads, writes or acts through the function for the kind that is there; `zero` is the result without one.
    template <class OnA, class OnB, class V = std::invoke_result_t<OnA, A&>>
    V Get(OnA onA, OnB onB, const std::type_identity_t<V>& zero = {}) const {
        if (IsA()) return onA(static_cast<A&>(*_a));
        if (IsB()) return onB(static_cast<B&>(*_b));
        ReportMissingInstance();
        return zero;
    }
    template <class OnA, class OnB>
    void Execute(OnA onA, OnB onB) const {
        Get([&](A& a) { return onA(a), true; }, [&](B& b) { return onB(b), true; });
    }

    /// For kinds that spell an operation alike.
    template <class OnEither>
    auto Get(OnEither onEither) const {
        return Get(onEither, onEither);
    }
    template <class OnEither>
    void Execute(OnEither onEither) const {
        Execute(onEither, onEither);
    }

private:
    void FindKinds() const final {
        _a = _component->template Find<A>();
        _b = _component->template Find<B>();
    }
};

} // namespace Quillmoor

/// Content names the wrapped object directly, "Title", or as {"_component": "Title"}.
template <std::derived_from<Quillmoor::ComponentWrapperBase> Wrapper>
struct Engine::Codec<Wrapper> {
    static void Read(Quillmoor::ComponentWrapperBase& wrapper, const Engine::Reader& reader) { wrapper.Read(reader); }
};
