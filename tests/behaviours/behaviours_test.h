#pragma once

#include "behaviours/register.h"
#include "support/engine_test.h"
#include "support/picture_test.h"
#include "toolkit/register.h"

namespace Quillmoor {

/// An engine that knows the toolkit's components and the behaviours.
class BehavioursTest : public Testing::EngineTest {
protected:
    void Configure(Engine::Runtime& runtime) override {
        RegisterToolkit(runtime.registry());
        RegisterBehaviours(runtime.registry());
    }
};

/// The same, able to draw.
class BehavioursPictureTest : public Testing::PictureTest {
protected:
    void Configure(Engine::Runtime& runtime) override {
        PictureTest::Configure(runtime);
        RegisterToolkit(runtime.registry());
        RegisterBehaviours(runtime.registry());
    }
};

} // namespace Quillmoor
