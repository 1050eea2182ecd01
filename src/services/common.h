#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace Velmora {

/// The real time that this frame counts for, in seconds.
inline float CappedFrameTime() { return std::min(Engine::Time::unscaledDeltaTime(), Engine::Time::maximumDeltaTime); }

/// A flag as the services' log lines spell it.
constexpr std::string_view LogText(bool flag) { return flag ? "True" : "False"; }

/// ASCII only, whatever the locale.
inline std::string ToLower(std::string text) {
    for (char& each : text) {
        if (each >= 'A' && each <= 'Z') each = static_cast<char>(each - 'A' + 'a');
    }
    return text;
}

} // namespace Velmora
