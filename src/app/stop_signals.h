#pragma once

namespace App {

/// Makes SIGTERM and SIGINT a request to quit, as closing the window is, so that the run ends between frames and its
/// queued writes are finished. A second one ends the program at once, as it would have been.
void CatchStopSignals();
/// Whether such a signal has come.
bool IsStopAsked();

} // namespace App
