#pragma once

#include "services/register.h"
#include "support/engine_test.h"

namespace Testing {

/// For the pieces that need no hub.
class ServicesTest : public EngineTest {
protected:
    void Configure(Engine::Runtime& runtime) override { Velmora::RegisterServices(runtime.registry()); }
};

} // namespace Testing
