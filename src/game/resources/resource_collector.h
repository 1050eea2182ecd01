#pragma once

#include "engine/scene/behaviour.h"
#include "game/resources/resource_receiver.h"

namespace VavuroVero {

/// A trigger area that feeds the loose items that enter it to a receiver.
class ResourceCollector final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ResourceCollector>& fields);

    Engine::Vector3 GetWorldDestination() const { return transform().TransformPoint(_collectDestination); }
    void DrawGizmos() const;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// Its own object when unset.
    Engine::Ref<Engine::SceneObject> _resourceReceiverObject;
    Engine::Vector3 _collectDestination;
    Engine::Vector3 _collectScale;
    Engine::Ref<IResourceReceiver> _resourceReceiver;
};

} // namespace VavuroVero
