/*
 * Turns the exception being handled into a log entry or, for broken content, a failed run.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/stack_trace.h"

namespace Engine {

void ReportCurrentException() {
    try {
        // Rethrows to sort by type; outside a handler this would terminate the program.
        throw;
    } catch (const ContentError& error) {
        Runtime::Current().Fail(error.what());
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write({Log::Level::Exception, "An unknown exception was thrown.", {}, {}, StackTrace::Here()});
    }
}

} // namespace Engine
