/*
 * Wires the engine together and drives its frames. The constructor builds the runtime from the
 * options, registers the layers and provides the devices. Start wraps the input device in a
 * scripted one if a script was given, then loads the first scene. Run steps the runtime until it
 * has an exit code or the frame limit is reached, and asks it to quit once a stop signal has been
 * noted.
 */
#include "app/application.h"

#include <filesystem>
#include <random>

#include "app/asset_folder.h"
#include "app/frame_pacer.h"
#include "app/screen_devices.h"
#include "app/stop_signals.h"
#include "behaviours/register.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "game/register.h"
#include "platform/services/local_services.h"
#include "platform/sound/openal_device.h"
#include "platform/user_folder.h"
#include "prototype/register.h"
#include "services/register.h"
#include "toolkit/register.h"

namespace App {

using namespace Engine;

namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60;

std::string ContentFolder(const Options& options) {
    if (options.assetFolder.empty()) return DefaultAssetFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(options.assetFolder, error))
        throw std::runtime_error(fmt::format("The content folder {} does not exist.", options.assetFolder));
    return options.assetFolder;
}

Runtime::Options RuntimeOptions(const Options& options) {
    // The optional is tested, not its value, so a seed of 0 counts as given.
    return {.contentFolders = {ContentFolder(options)},
            .dataFolder = options.dataFolder.empty() ? Platform::UserDataFolder() : options.dataFolder,
            .seed = options.seed ? *options.seed : std::random_device()()};
}

} // namespace

void RegisterAll(Registry& registry) {
    Quillmoor::RegisterToolkit(registry);
    Quillmoor::RegisterBehaviours(registry);
    Quillmoor::Prototype::RegisterPrototype(registry);
    Velmora::RegisterServices(registry);
    VavuroVero::RegisterGame(registry);
}

// The runtime is built from the _options member, because the parameter has been moved from by
// then; this relies on _options being declared before _runtime.
Application::Application(Options options) : _options(std::move(options)), _runtime(RuntimeOptions(_options)) {
    RegisterAll(_runtime.registry());
    ProvideScreenDevices(_runtime, _options);
    Platform::ProvideLocalServices(_runtime);
    if (!_options.isHeadless) _runtime.Provide<IAudioDevice>(Platform::OpenSpeakers());
}

void Application::Start() {
    if (_options.input) {
        _runtime.Provide<IInputDevice>(std::make_shared<ScriptedInput>(*_options.input, Device<IInputDevice>()));
    }
    Log::Info("The seed is {}.", _runtime.options().seed);
    _runtime.Start(_options.scene);
}

int Application::Run() {
    FramePacer pacer;
    // Without a frame limit the optional is empty and equals no count, so only an exit code ends
    // the loop.
    while (!_runtime.exitCode() && Time::frameCount() != _options.frames) {
        _runtime.Step(_options.isHeadless ? HeadlessFrameSeconds : pacer.WaitForNextFrame());
        if (IsStopAsked()) _runtime.Quit();
    }
    // Reaching the frame limit leaves no exit code and counts as success, so the screenshot is
    // still written.
    const int exitCode = _runtime.exitCode().value_or(0);
    if (exitCode == 0 && !_options.screenshotFile.empty())
        Shared<Graphics>().Capture().WritePng(_options.screenshotFile);
    return exitCode;
}

} // namespace App
