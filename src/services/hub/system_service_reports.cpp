/*
 * Turns level results, named events and logged exceptions into analytics events, and lets the
 * level just played tune the resolution. OnUpdate fills _levelTime and _levelFrames; OnLevelStart
 * reads and then clears them, and the reports in between see the time since that start. With
 * `sendEvent` false the level calls still do their local work but send nothing.
 */
#include "services/analytics/analytics_client.h"
#include "services/attribution/adjust_wrapper.h"
#include "services/client.h"
#include "services/hub/system_service.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

/// A shorter level says too little about the frame rate.
constexpr float MinMeasuredLevelSeconds = 8;

// World 3, wave 7 becomes 307; waves from 0 to 99 keep the pairs apart. The product is taken in 64
// bits, so a large world does not overflow an int.
Analytics::Param WorldWave(int world, int wave) { return {"world_wave", std::int64_t{world} * 100 + wave}; }

std::vector<Analytics::Param> LevelResult(float time, int frames, double totalPlayTime, int world, int wave) {
    // In seconds, unlike averageFrameMilliseconds: 30 s over 1500 frames is 0.02 here and 20
    // there. No frames gives 0 rather than a division by zero.
    const float averageFrameTime = frames > 0 ? time / static_cast<float>(frames) : 0;
    return {{"level_time", time},
            {"avg_frame_time", averageFrameTime},
            {"total_play_time", totalPlayTime},
            WorldWave(world, wave)};
}

/// Its lines that are not empty; the last part takes whatever is left.
std::vector<std::string_view> SplitTrace(std::string_view trace) {
    constexpr size_t MaxParts = 8;
    std::vector<std::string_view> parts;
    for (size_t start = 0; (start = trace.find_first_not_of('\n', start)) != std::string_view::npos;) {
        // The first seven parts end at a line break; the eighth runs to the end of the trace,
        // breaks included, so no text is cut off.
        const size_t end = parts.size() + 1 < MaxParts ? trace.find('\n', start) : std::string_view::npos;
        parts.push_back(trace.substr(start, end - start));
        // After the last part this is npos, from which the next search finds nothing, and the loop
        // ends.
        start = end;
    }
    return parts;
}

} // namespace

void SystemService::OnLevelStart(int world, int wave, bool sendEvent) {
    // The counters still hold the level before this one, so they must be read ahead of the reset
    // below.
    if (_levelTime >= MinMeasuredLevelSeconds) {
        TryChangeResolution(averageFrameMilliseconds());
        LogLevelTime("LevelStart");
    }
    _levelTime = 0;
    _levelFrames = 0;
    if (sendEvent) {
        _analytics->AddEvent(Analytics::EventType::LevelStart,
                             {{"total_play_time", _saveData.totalPlayTime}, WorldWave(world, wave)});
        _adjust->OnLevelStart();
    }
    // Also stores the play time that OnUpdate has only added up in memory.
    Save();
}

void SystemService::OnLevelEnd(int world, int wave, bool justLooped, bool sendEvent) {
    LogLevelTime("LevelEnd");
    if (!sendEvent) return;
    auto params = LevelResult(_levelTime, _levelFrames, _saveData.totalPlayTime, world, wave);
    params.emplace_back("level_looped", justLooped ? 1 : 0);
    _analytics->AddEvent(Analytics::EventType::LevelEnd, std::move(params));
    _adjust->OnLevelEnd(justLooped);
}

void SystemService::OnPastLevelEnd(int world, int wave, bool sendEvent) {
    ReportLevel("LevelEnd", "zq_past_level_end", world, wave, sendEvent);
}

void SystemService::OnLevelFail(int world, int wave, bool sendEvent) {
    ReportLevel("LevelFail", "zq_level_fail", world, wave, sendEvent);
}

void SystemService::OnPastLevelFail(int world, int wave, bool sendEvent) {
    ReportLevel("LevelFail", "zq_past_level_fail", world, wave, sendEvent);
}

void SystemService::ReportLevel(std::string_view label, std::string eventName, int world, int wave, bool sendEvent) {
    LogLevelTime(label);
    if (!sendEvent) return;
    _analytics->AddEvent(std::move(eventName),
                         LevelResult(_levelTime, _levelFrames, _saveData.totalPlayTime, world, wave));
}

double SystemService::averageFrameMilliseconds() const {
    return _levelFrames > 0 ? double{_levelTime} * 1000 / _levelFrames : 0;
}

void SystemService::LogLevelTime(std::string_view label) const {
    Log::Info("{}: t={:.3f} avgFrameTime={:.2f}", label, _levelTime, averageFrameMilliseconds());
}

void SystemService::SendEvent(std::string_view name) { _analytics->AddEvent(std::string(name)); }

void SystemService::SendEvent(std::string_view name, std::string_view argument) {
    _analytics->AddEvent(std::string(name), {{fmt::format("{}_arg", name), std::string(argument)}});
}

void SystemService::SendEvent(std::string_view name, float argument) {
    _analytics->AddEvent(std::string(name), {{fmt::format("{}_arg", name), argument}});
}

void SystemService::OnLogReceived(std::string_view logText, std::string_view stackTrace, Log::Level type) {
    if (type == Log::Level::Exception) OnException(logText, stackTrace);
}

void SystemService::OnException(std::string_view logText, std::string_view stackTrace) {
    // Guarded, so that a failing crash reporter does not keep the analytics event from going out.
    Guard([&] { Client<ICrashReporter>().ReportException(fmt::format("{}\n{}", logText, stackTrace)); });

    std::vector<Analytics::Param> params{{"message", std::string(logText)}};
    std::string report = fmt::format("Send Error to Firebase: {}\n", logText);
    for (const std::string_view part : SplitTrace(stackTrace)) {
        // The message is already in the list, so the count gives trace1 for the first part and
        // trace8 at most.
        std::string name = fmt::format("trace{}", params.size());
        report += fmt::format("\t{}: {}\n", name, part);
        params.emplace_back(std::move(name), std::string(part));
    }
    // This entry reaches OnLogReceived too. At level Error it is ignored there, whereas Exception
    // would start this method over without end.
    Log::Error(report);
    _analytics->AddEvent("zq_exception", std::move(params));
}

} // namespace Velmora::HyperCasual
