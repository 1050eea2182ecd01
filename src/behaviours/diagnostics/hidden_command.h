#pragma once

#include "engine/content/bound_event.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Raises an event each time the four corners of the screen have been held long enough.
class HiddenCommand final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<HiddenCommand>& fields);

    Engine::BoundEvent<>& onOpen() { return _onOpen; }

private:
    void OnUpdate() override;

    float _waitDuration = 10;
    Engine::BoundEvent<> _onOpen;
    float _debuggerTime = 0;
};

} // namespace Quillmoor
