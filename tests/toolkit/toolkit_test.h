#pragma once

#include "support/engine_test.h"
#include "toolkit/register.h"

namespace Quillmoor {

/// An engine that knows the toolkit's components.
class ToolkitTest : public Testing::EngineTest {
protected:
    void Configure(Engine::Runtime& runtime) override { RegisterToolkit(runtime.registry()); }
};

} // namespace Quillmoor
