#pragma once

#include <stdexcept>

namespace Engine {

/// A content file is broken. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the exception being handled. Broken content also ends the run, after the current frame.
void ReportCurrentException();

/// Runs a callback on the engine's behalf: an exception that leaves it is logged and gives false.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace Engine
