#include "reader/tool/desktop_opening.h"

#include "core/quoted_text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvandel::reader {

namespace {

    // What the process watching xdg-open tells the program through a pipe.
    struct OpenerNews {
        enum Kind : int { CannotStart, Started, Ended };
        Kind kind;
        int value; // the error number (CannotStart), the wait status (Ended)
    };

    void tell(int pipe, OpenerNews news)
    {
        while (::write(pipe, &news, sizeof news) < 0 && errno == EINTR) { }
    }

    // Where xdg-open's messages go: where the program's go, unless that is
    // a pipe or a socket, whose reader would wait for its end as long as
    // xdg-open or the browser it starts holds it.
    bool errorsMayStay()
    {
        struct stat errors {};
        return ::fstat(STDERR_FILENO, &errors) == 0 && !S_ISFIFO(errors.st_mode) && !S_ISSOCK(errors.st_mode);
    }

    // The watcher, in a child of a child that ended at once: no process of
    // the program's waits for it. It leaves the program's session, keeps of
    // the program's open files only the pipe to it, starts xdg-open with
    // the signals as a shell would start it (not ignoring the file-size
    // limit's, as the program does), and tells the program whether it
    // started and, later, how it ended.
    [[noreturn]] void watchOpener(char* const arguments[], int news, int nothing, bool keepErrors)
    {
        ::setsid();
        std::signal(SIGCHLD, SIG_DFL);
        news = ::fcntl(news, F_DUPFD_CLOEXEC, STDERR_FILENO + 1); // clear of the streams replaced below
        for (const int stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
            if (stream != STDERR_FILENO || !keepErrors)
                ::dup2(nothing, stream);
            ::fcntl(stream, F_SETFD, 0); // kept by xdg-open, also where it was `nothing` itself
        }
        if (news > STDERR_FILENO + 1)
            ::close_range(STDERR_FILENO + 1, static_cast<unsigned>(news) - 1, 0);
        ::close_range(static_cast<unsigned>(news) + 1, ~0u, 0);
        posix_spawnattr_t start;
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_init(&start);
        posix_spawnattr_setsigdefault(&start, &all);
        posix_spawnattr_setsigmask(&start, &none);
        posix_spawnattr_setflags(&start, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t opener = 0;
        if (const int error = posix_spawnp(&opener, arguments[0], nullptr, &start, arguments, environ)) {
            tell(news, { OpenerNews::CannotStart, error });
            ::_exit(0);
        }
        tell(news, { OpenerNews::Started, 0 });
        int status = 0;
        while (::waitpid(opener, &status, 0) < 0 && errno == EINTR) { }
        tell(news, { OpenerNews::Ended, status });
        ::_exit(0);
    }

    // The next news from the watcher; nothing when it has ended without
    // more, or the deadline (if any) has passed.
    std::optional<OpenerNews> nextNews(int pipe, std::optional<std::chrono::steady_clock::time_point> deadline)
    {
        pollfd waiting { pipe, POLLIN, 0 };
        while (true) {
            int timeout = -1;
            if (deadline) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
                timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
            }
            const int ready = ::poll(&waiting, 1, timeout);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            OpenerNews news {};
            const ssize_t got = ::read(pipe, &news, sizeof news);
            if (got < 0 && errno == EINTR)
                continue;
            return got == sizeof news ? std::optional(news) : std::nullopt;
        }
    }

    // How a program started on its own fared within the wait: it could not
    // be started (and why), still runs, or ended with a wait status.
    struct StartedOnItsOwn {
        enum Kind { CannotStart, StillRunning, Ended } kind;
        std::string reason; // CannotStart
        int status = 0; // Ended
    };

    // Starts the program (searched on PATH) with its arguments, in a session
    // of its own and holding nothing of the program's, and waits at most
    // `openerVerdictWait` for it to end.
    StartedOnItsOwn startOnItsOwn(std::vector<std::string> arguments)
    {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        int news[2];
        if (::pipe2(news, O_CLOEXEC) != 0)
            return { StartedOnItsOwn::CannotStart, std::strerror(errno) };
        const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t child = nothing < 0 ? -1 : ::fork();
        if (child == 0) {
            ::close(news[0]);
            const pid_t watcher = ::fork();
            if (watcher == 0)
                watchOpener(pointers.data(), news[1], nothing, errorsMayStay());
            if (watcher < 0)
                tell(news[1], { OpenerNews::CannotStart, errno });
            ::_exit(0);
        }
        const int startError = errno; // of the open or the fork that failed, if one did
        ::close(news[1]);
        if (nothing >= 0)
            ::close(nothing);
        if (child < 0) {
            ::close(news[0]);
            return { StartedOnItsOwn::CannotStart, std::strerror(startError) };
        }
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }

        const auto started = nextNews(news[0], std::nullopt);
        const auto ended = started && started->kind == OpenerNews::Started
            ? nextNews(news[0], std::chrono::steady_clock::now() + openerVerdictWait)
            : std::nullopt;
        ::close(news[0]);
        if (!started)
            return { StartedOnItsOwn::CannotStart, "the process to start it ended at once" };
        if (started->kind == OpenerNews::CannotStart)
            return { StartedOnItsOwn::CannotStart, std::strerror(started->value) };
        if (!ended)
            return { StartedOnItsOwn::StillRunning, {} };
        return { StartedOnItsOwn::Ended, {}, ended->value };
    }

} // namespace

std::optional<std::string> openWithDesktop(const std::string& path)
{
    const StartedOnItsOwn opener = startOnItsOwn({ "xdg-open", path });
    if (opener.kind == StartedOnItsOwn::CannotStart)
        return "cannot start xdg-open: " + opener.reason;
    if (opener.kind == StartedOnItsOwn::StillRunning)
        return std::nullopt; // still at work: it opens the file on its own
    const int status = opener.status;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    if (WIFEXITED(status))
        return "xdg-open could not open " + orvandel::quoted(path) + " (exit status " + std::to_string(WEXITSTATUS(status))
            + ")";
    return "xdg-open could not open " + orvandel::quoted(path) + " (it was stopped by signal "
        + std::to_string(WTERMSIG(status)) + ")";
}

bool notifyDesktop(const std::string& summary, const std::string& body)
{
    const StartedOnItsOwn notifier = startOnItsOwn({ "notify-send", "--", summary, body });
    return notifier.kind == StartedOnItsOwn::StillRunning
        || (notifier.kind == StartedOnItsOwn::Ended && WIFEXITED(notifier.status) && WEXITSTATUS(notifier.status) == 0);
}

} // namespace orvandel::reader
