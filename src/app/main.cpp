/*
 * Parses the options, then builds, starts and runs the application, and turns the outcome into the
 * process's exit code.
 */
#include "app/application.h"
#include "app/stop_signals.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    using namespace Engine;

    const auto parsed = App::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const auto& options = std::get<App::Options>(parsed);
    if (options.isVerbose) Log::SetPrintLevel(Log::Level::Info);

    // Done before the application is built, so that a signal during loading is noted and heeded
    // after the first frame.
    App::CatchStopSignals();
    try {
        App::Application application(options);
        application.Start();
        return application.Run();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return App::ExitFailure;
    }
}
