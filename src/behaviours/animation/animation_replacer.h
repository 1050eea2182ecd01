#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace Quillmoor {

/// Tables for replacing an animator's clips: by layer, a clip for each name, and names for names. The running game
/// applies none of them; they are kept for tools.
class AnimationReplacer final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<AnimationReplacer>& fields);

    const std::vector<SerializableDictionary<std::string, Engine::Ref<Engine::AnimationClip>>>& layers() const {
        return _layers;
    }
    const std::vector<SerializableDictionary<std::string, std::string>>& maps() const { return _maps; }
    /// The animator's controller, as it was on creation.
    Engine::Ref<Engine::AnimatorController> controller() const { return _controller; }

private:
    void OnCreate() override;

    std::vector<SerializableDictionary<std::string, Engine::Ref<Engine::AnimationClip>>> _layers;
    std::vector<SerializableDictionary<std::string, std::string>> _maps;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AnimatorController> _controller;
};

} // namespace Quillmoor
