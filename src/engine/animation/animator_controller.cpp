#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/content/fields.h"

namespace Engine {
namespace {

using Test = AnimatorController::Condition::Test;

int Required(std::optional<int> index, std::string_view kind, const std::string& name) {
    if (!index)
        throw std::invalid_argument("a transition names the unknown " + std::string(kind) + " \"" + name + "\"");
    return *index;
}

} // namespace

void Codec<AnimatorController::States>::Read(AnimatorController::States& states, const Reader& reader) {
    for (const Reader& entry : reader.Members()) {
        AnimatorController::State& state = states.list.emplace_back();
        state.name = entry.key();
        if (!entry.isObject() || !entry.Find("clip")) {
            ReadValue(state.clip, entry);
            continue;
        }
        entry.AllowOnly({"clip", "speed", "scripts"});
        ReadValue(state.clip, entry.Require("clip"));
        if (const auto scripts = entry.Find("scripts")) ReadValue(state.scripts, *scripts);
        if (const auto speed = entry.Find("speed")) {
            state.speed = speed->Float();
            if (!(state.speed > 0)) speed->Fail("expected a speed above zero");
        }
    }
}

void Codec<AnimatorController::Condition>::Read(AnimatorController::Condition& condition, const Reader& reader) {
    const std::string& text = reader.Text();
    if (text.find(' ') == std::string::npos) {
        const bool isNegated = text.starts_with('!');
        condition = {text.substr(isNegated), isNegated ? Test::Equal : Test::NotEqual};
        return;
    }
    constexpr std::array<std::string_view, 4> Signs{"==", "!=", "<", ">"};
    std::istringstream words(text);
    std::string sign;
    words >> condition.parameterName >> sign >> condition.value;
    const auto test = std::ranges::find(Signs, sign);
    if (!words || !words.eof() || test == Signs.end()) reader.Fail("expected \"flag\", \"!flag\" or \"count == 2\"");
    condition.test = static_cast<Test>(test - Signs.begin());
}

bool AnimatorController::Condition::HoldsFor(int actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
    }
    return false;
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::fromName);
    fields.Add("to", &Transition::toName);
    fields.Add("when", &Transition::conditions);
    fields.Add("exitTime", &Transition::exitTime);
    fields.Add("seconds", &Transition::seconds);
}

void AnimatorController::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("name", &Layer::name);
    fields.Add("weight", &Layer::weight);
    fields.Add("states", &Layer::states);
    fields.Add("transitions", &Layer::transitions);
}

std::optional<int> AnimatorController::Layer::FindState(AnimatorId state) const {
    for (int i = 0; i < std::ssize(states.list); ++i) {
        if (states.list[i].nameHash == state.hash || states.list[i].fullPathHash == state.hash) return i;
    }
    return {};
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::_parameters);
    fields.Add("states", &AnimatorController::_states);
    fields.Add("transitions", &AnimatorController::_transitions);
    fields.Add("layers", &AnimatorController::_layers);
}

std::optional<int> AnimatorController::FindParameter(AnimatorId parameter) const {
    const auto found = std::ranges::find(_parameters, parameter.hash, AnimatorId::HashOf);
    if (found == _parameters.end()) return {};
    return static_cast<int>(found - _parameters.begin());
}

void AnimatorController::OnLoad() {
    _layers.insert(_layers.begin(), {"Base Layer", 1, std::move(_states), std::move(_transitions)});
    for (Layer& layer : _layers) Link(layer);
}

void AnimatorController::Link(Layer& layer) const {
    if (layer.states.list.empty()) throw std::invalid_argument("the layer \"" + layer.name + "\" has no states");
    for (State& state : layer.states.list) {
        state.nameHash = AnimatorId::HashOf(state.name);
        state.fullPathHash = AnimatorId::HashOf(layer.name + "." + state.name);
    }
    for (Transition& transition : layer.transitions) {
        if (transition.fromName != "*")
            transition.from = Required(layer.FindState(transition.fromName), "state", transition.fromName);
        transition.to = Required(layer.FindState(transition.toName), "state", transition.toName);
        for (Condition& condition : transition.conditions) {
            condition.parameter =
                Required(FindParameter(condition.parameterName), "parameter", condition.parameterName);
        }
    }
}

} // namespace Engine
