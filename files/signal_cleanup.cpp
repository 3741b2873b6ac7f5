#include "files/signal_cleanup.h"

#include <array>
#include <unistd.h>

namespace orvandel {

namespace {

    // The signals whose default action ends the program and that can be
    // caught: the terminal's keys (Ctrl+C, Ctrl+\) and its closing, and
    // whatever `kill` sends short of -9 (SIGKILL cannot be caught). Faults
    // (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) are not among them: after
    // one the program's state cannot be trusted. SIGXFSZ is not either: it is
    // ignored, so that a file-size limit is a write failure. The real-time
    // signals follow at run time, as the system numbers them.
    constexpr std::array namedEndingSignals {
        SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGXCPU, SIGPOLL,
        SIGTRAP, SIGSYS,
#ifdef SIGPWR
        SIGPWR,
#endif
#ifdef SIGSTKFLT
        SIGSTKFLT,
#endif
    };

    template <typename Act>
    void forEachEndingSignal(const Act& act)
    {
        for (const int signal : namedEndingSignals)
            act(signal);
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
            act(signal);
    }

    // Read by the handler; written only while the handlers are not set.
    // Both are indexed by the signal's number.
    SignalCleanup activeCleanup;
    std::array<struct sigaction, NSIG> savedActions {};
    std::array<bool, NSIG> handled {};

    sigset_t endingSignalSet()
    {
        sigset_t set;
        sigemptyset(&set);
        forEachEndingSignal([&](int signal) { sigaddset(&set, signal); });
        return set;
    }

    void cleanUpAndEnd(int signal)
    {
        if (activeCleanup.truncateFd >= 0)
            (void)::ftruncate(activeCleanup.truncateFd, activeCleanup.truncateLength);
        if (activeCleanup.removePath)
            (void)::unlink(activeCleanup.removePath);
        // The signal is blocked inside its handler: raised again with the
        // default action, it ends the program as soon as the handler returns.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        ::sigaction(signal, &standard, nullptr);
        ::raise(signal);
    }

} // namespace

void ignoreFileSizeSignal()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

SignalCleanupGuard::SignalCleanupGuard(const SignalCleanup& cleanup)
{
    activeCleanup = cleanup;
    struct sigaction action {};
    action.sa_handler = cleanUpAndEnd;
    action.sa_mask = endingSignalSet(); // a second signal waits for the first cleanup
    forEachEndingSignal([&](int signal) {
        ::sigaction(signal, nullptr, &savedActions[signal]);
        handled[signal] = savedActions[signal].sa_handler != SIG_IGN;
        if (handled[signal])
            ::sigaction(signal, &action, nullptr);
    });
}

SignalCleanupGuard::~SignalCleanupGuard()
{
    forEachEndingSignal([](int signal) {
        if (handled[signal])
            ::sigaction(signal, &savedActions[signal], nullptr);
    });
    activeCleanup = {};
}

SignalHold::SignalHold()
{
    const sigset_t set = endingSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

SignalHold::~SignalHold()
{
    ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

} // namespace orvandel
