#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Label;
}

namespace Quillmoor {

/// Drives the frame-rate meter and shows what it says. A scene needs only one.
class FPSView final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<FPSView>& fields);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Label> _text;
};

} // namespace Quillmoor
