#include "files/signal_cleanup.h"

#include <array>
#include <unistd.h>

namespace orvandel {

namespace {

    // The signals whose default action ends the program and that a user
    // sends without meaning a crash: the terminal's keys (Ctrl+C, Ctrl+\)
    // and its closing, and what `kill` sends short of -9 (SIGKILL cannot be
    // caught). Faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) are not
    // among them: after one the program's state cannot be trusted.
    constexpr std::array endingSignals { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                         SIGPROF, SIGPIPE, SIGXCPU, SIGPOLL };

    // Read by the handler; written only while the handlers are not set.
    SignalCleanup activeCleanup;
    std::array<struct sigaction, endingSignals.size()> savedActions {};
    std::array<bool, endingSignals.size()> handled {};

    sigset_t endingSignalSet()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : endingSignals)
            sigaddset(&set, signal);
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
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        ::sigaction(endingSignals[i], nullptr, &savedActions[i]);
        handled[i] = savedActions[i].sa_handler != SIG_IGN;
        if (handled[i])
            ::sigaction(endingSignals[i], &action, nullptr);
    }
}

SignalCleanupGuard::~SignalCleanupGuard()
{
    for (std::size_t i = 0; i < endingSignals.size(); ++i)
        if (handled[i])
            ::sigaction(endingSignals[i], &savedActions[i], nullptr);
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
