/*
 * Gives every kicker two ways to its action. The phase callbacks poll the key through
 * ProcessKeyDown when the class has that phase switched on, and TryEmulateKey acts without any
 * input; both end in OnPressKey. The registry that emulation works through is filled in OnStart
 * and pruned in OnDestroy.
 */
#include "behaviours/kickers/key_down_kicker.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/input/input.h"

namespace Quillmoor {
using namespace Engine;

namespace {

struct Registry {
    std::vector<Ref<KeyDownKicker>> kickers;
};

std::vector<Ref<KeyDownKicker>>& Kickers() { return Shared<Registry>().kickers; }

} // namespace

void KeyDownKicker::Describe(Fields<KeyDownKicker>& fields) { fields.Add("_key", &KeyDownKicker::_key); }

const std::vector<Ref<KeyDownKicker>>& KeyDownKicker::_kickers() { return Kickers(); }

void KeyDownKicker::Init() { Kickers().clear(); }

bool KeyDownKicker::ProcessKeyDown() {
    if (!Input::WasKeyPressed(_key)) return false;
    OnPressKey();
    return true;
}

bool KeyDownKicker::TryEmulateKey(Key key, UpdateType updateType) {
    // With the default switches only LateUpdate passes, so a caller that offers the same key in
    // all three phases triggers the action once.
    if (key != _key || !IsUpdateTiming(updateType)) return false;
    OnPressKey();
    return true;
}

bool KeyDownKicker::IsUpdateTiming(UpdateType updateType) const {
    switch (updateType) {
        case UpdateType::Update: return _runUpdate();
        case UpdateType::LateUpdate: return _runLateUpdate();
        case UpdateType::FixedUpdate: return _runFixedUpdate();
    }
    return false;
}

void KeyDownKicker::OnStart() {
    // A kicker listed twice would act twice on one emulated key, hence the search before adding.
    if (_managed() && std::ranges::find(Kickers(), Ref<KeyDownKicker>(this)) == Kickers().end()) {
        Kickers().emplace_back(this);
    }
}

void KeyDownKicker::OnDestroy() {
    // Destroyed kickers read as empty; those go too.
    std::erase_if(Kickers(), [this](const Ref<KeyDownKicker>& each) { return !each || each.get() == this; });
}

void KeyDownKicker::OnUpdate() {
    if (_runUpdate()) ProcessKeyDown();
}

void KeyDownKicker::OnLateUpdate() {
    if (_runLateUpdate()) ProcessKeyDown();
}

void KeyDownKicker::OnFixedUpdate() {
    if (_runFixedUpdate()) ProcessKeyDown();
}

} // namespace Quillmoor
