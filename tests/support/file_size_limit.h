#pragma once

#include <sys/resource.h>

namespace orvandel::testing {

// Sets the largest size a file may grow to for as long as it lives: the file
// system then refuses bytes past that point, the way a full disk does. The
// signal that comes with it (SIGXFSZ) is left as it is: the code under test
// must cope with it itself.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ {};
};

} // namespace orvandel::testing
