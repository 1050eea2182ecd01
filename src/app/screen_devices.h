#pragma once

#include "app/options.h"
#include "engine/core/runtime.h"

namespace App {

/// Provides the display, the graphics device, the desktop and live input, or what stands for them in a headless run.
/// Throws when a window is wanted and cannot be opened.
void ProvideScreenDevices(Engine::Runtime& runtime, const Options& options);

} // namespace App
