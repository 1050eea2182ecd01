#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace Velmora::HyperCasual {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The app-analytics service. Main thread only.
class IAnalyticsClient {
public:
    enum class Status { Available, Unavailable };

    virtual ~IAnalyticsClient() = default;
    /// Answers on the main thread, now or in a later frame.
    virtual void CheckDependencies(std::function<void(Status)> onDone) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

/// The crash-report service. It is called on the log's own thread, or on whichever thread logged the exception.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void ReportException(std::string_view message) = 0;
};

} // namespace Velmora::HyperCasual
