#pragma once

#include "engine/scene/behaviour.h"
#include "game/resources/amounts.h"
#include "toolkit/components/sprite_wrapper.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace VavuroVero {

class StackController;

/// An icon on a pole, which shows what a building is out of.
class IconPin final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<IconPin>& fields);
    static Engine::Ref<IconPin> LoadPrefab();
    static Engine::Ref<IconPin> Instantiate(Engine::Transform& parent);
    /// A hidden pin over a building's stack, with the first of the resources; empty when there are none.
    static Engine::Ref<IconPin> OverStack(const Engine::Component& building, const StackController& stack,
                                          const Amounts& resources);

    IconPin& SetIcon(Engine::Ref<Engine::Sprite> sprite);
    IconPin& Set(const Engine::Vector3& position, float height);
    /// Above the floor.
    IconPin& SetHeight(float height);
    void ShowWhileEmpty(const StackController& stack);

private:
    Engine::Ref<Engine::RectTransform> _line;
    Quillmoor::SpriteWrapper _icon;
};

} // namespace VavuroVero
