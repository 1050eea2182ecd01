#include "app/stop_signals.h"

#include <atomic>

#include <signal.h>

namespace App {
namespace {

std::atomic<bool> isStopAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch a lock-free flag");

extern "C" void NoteStop(int) { isStopAsked.store(true, std::memory_order_relaxed); }

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    // The second signal finds the default again; system calls under way go on.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool IsStopAsked() { return isStopAsked.load(std::memory_order_relaxed); }

} // namespace App
