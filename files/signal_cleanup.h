#pragma once

#include <csignal>
#include <sys/types.h>

namespace orvandel {

// Makes a file-size limit an ordinary write failure (EFBIG) instead of a
// signal that ends the program in the middle of a line.
void ignoreFileSizeSignal();

// What must be undone when a signal ends the program while it writes a
// file: SIGINT, SIGQUIT (Ctrl+C, Ctrl+\), SIGHUP (a closed terminal), or
// any other signal that can be caught and ends a program by default: what
// `kill` sends short of -9 (SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
// SIGPROF, SIGPIPE, SIGXCPU, SIGPOLL, SIGTRAP, SIGSYS, SIGPWR, SIGSTKFLT and
// the real-time signals), faults apart.
struct SignalCleanup {
    int truncateFd = -1;              // cut this file back ...
    off_t truncateLength = 0;         // ... to this length
    const char* removePath = nullptr; // and remove this file (kept alive by the caller)
};

// While it lives, those signals first undo `cleanup` (with async-signal-safe
// calls only) and then end the program by the same signal, so the parent
// sees the usual status. A signal the program was told to ignore (nohup)
// stays ignored. One guard at a time per process.
class SignalCleanupGuard {
public:
    explicit SignalCleanupGuard(const SignalCleanup& cleanup);
    ~SignalCleanupGuard();
    SignalCleanupGuard(const SignalCleanupGuard&) = delete;
    SignalCleanupGuard& operator=(const SignalCleanupGuard&) = delete;
};

// Holds those signals back while it lives, for a step that must
// not stop half-way; a signal that came meanwhile acts afterwards.
class SignalHold {
public:
    SignalHold();
    ~SignalHold();
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

private:
    sigset_t saved_ {};
};

} // namespace orvandel
