#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orvandel::testing {

// How a child process ended: its exit status, or the signal that ended it.
struct Ended {
    int exitCode = -1;
    int signal = 0;
};

// What the child starts with besides its arguments.
struct ChildSetup {
    std::string folder = ".";                  // its current folder
    std::string in;                            // standard input comes from here; empty: the parent's
    std::string out = "/dev/null";            // standard output goes here
    std::string err = "/dev/null";            // standard error goes here
    rlim_t fileSizeLimit = RLIM_INFINITY;      // the real limit, as `ulimit -f` sets it
};

// A program run in a child process as a shell would start it: every signal
// at its default action (so a file-size limit or a kill acts for real), the
// limit set, nothing else prepared.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const ChildSetup& setup = {})
    {
        std::vector<std::string> words { program };
        words.insert(words.end(), arguments.begin(), arguments.end());
        pid_ = ::fork();
        if (pid_ != 0)
            return;
        for (int signal = 1; signal < NSIG; ++signal)
            std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (::chdir(setup.folder.c_str()) != 0)
            ::_exit(126);
        if (!setup.in.empty()) {
            const int fd = ::open(setup.in.c_str(), O_RDONLY);
            if (fd < 0 || ::dup2(fd, STDIN_FILENO) < 0)
                ::_exit(126);
            ::close(fd);
        }
        redirect(setup.out, STDOUT_FILENO);
        redirect(setup.err, STDERR_FILENO);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = setup.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ~ChildProcess()
    {
        if (!waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int number) const { ::kill(pid_, number); }
    pid_t pid() const { return pid_; }

    Ended wait()
    {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
        waited_ = true;
        if (WIFSIGNALED(status))
            return { -1, WTERMSIG(status) };
        return { WEXITSTATUS(status), 0 };
    }

private:
    static void redirect(const std::string& path, int target)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, target) < 0)
            ::_exit(126);
        ::close(fd);
    }

    pid_t pid_ = -1;
    bool waited_ = false;
};

} // namespace orvandel::testing
