#pragma once

#include "app/options.h"
#include "engine/core/runtime.h"

namespace App {

/// Makes every layer's components, assets and start-up hooks known.
void RegisterAll(Engine::Registry& registry);

/// The whole program: the engine with its devices and every layer, wired as the options say.
class Application {
public:
    /// Throws when the data folder or a device is not to be had.
    explicit Application(Options options);

    /// For swapping a device before `Start`.
    Engine::Runtime& runtime() { return _runtime; }

    /// Loads the first scene.
    void Start();
    /// Runs frames until the program is told to quit, and gives the exit code.
    int Run();

private:
    Options _options;
    Engine::Runtime _runtime;
};

} // namespace App
