#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_script.h"

namespace Engine {

/// The states, transitions and parameters that animators share. Its own states and transitions are the first layer.
class AnimatorController final : public Asset {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<Ref<StateScript>> scripts;
        int nameHash = 0;
        int fullPathHash = 0;

        /// Seconds for one pass.
        float length() const { return (clip ? clip->length() : 1) / speed; }
    };

    /// The first is the one that the layer starts in.
    struct States {
        std::vector<State> list;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::string parameterName;
        Test test = Test::NotEqual;
        int value = 0;
        int parameter = 0;

        bool HoldsFor(int actual) const;
    };

    struct Transition {
        static constexpr int AnyState = -1;
        static void Describe(Fields<Transition>& fields);

        std::string fromName = "*";
        std::string toName;
        std::vector<Condition> conditions;
        /// The passes that the state must have made first.
        float exitTime = 0;
        float seconds = 0.15f;
        int from = AnyState;
        int to = 0;
    };

    struct Layer {
        static void Describe(Fields<Layer>& fields);

        std::string name;
        /// How far its keyed channels override the layers before it.
        float weight = 1;
        States states;
        std::vector<Transition> transitions;

        std::optional<int> FindState(AnimatorId state) const;
    };

    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<Layer>& layers() const { return _layers; }
    /// Each holds an integer; a bool is 0 or 1.
    size_t parameterCount() const { return _parameters.size(); }
    std::optional<int> FindParameter(AnimatorId parameter) const;

private:
    void OnLoad() override;
    void Link(Layer& layer) const;

    std::vector<std::string> _parameters;
    States _states;
    std::vector<Transition> _transitions;
    std::vector<Layer> _layers;
};

template <>
struct Codec<AnimatorController::States> {
    static void Read(AnimatorController::States& states, const Reader& reader);
};

/// "flag", "!flag", or "count == 2" with one of == != < >.
template <>
struct Codec<AnimatorController::Condition> {
    static void Read(AnimatorController::Condition& condition, const Reader& reader);
};

} // namespace Engine
