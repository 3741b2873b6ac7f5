#pragma once

#include "core/report_writer.h"
#include "files/file_operations.h"
#include "files/report_lock.h"
#include "files/signal_cleanup.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace orvandel {

// How a run waits for another run that is writing the same report file.
struct ReportFileOptions {
    std::chrono::milliseconds lockWaitLimit { reportLockWaitLimit };
    std::function<void(LockHolder)> onLockWait; // told once, when the wait begins
    FileOperations* operations = nullptr;   // the system's calls when null
};

// A report file opened for one run's appending (created when missing).
//
// A regular file is locked (flock) for the whole run, so runs of several
// programs into one file follow one another instead of mixing their lines,
// and a cut-back never touches another run's text. The file's length at
// opening is remembered: a failed run, or one ended by a signal a user
// sends (Ctrl+C, Ctrl+\, kill: see signal_cleanup.h), is cut back to it,
// and a file the run created is removed again. A file cut short by a hard
// stop gets a line end first, so the run's "-----" begins a line. Devices,
// pipes and standard output are written straight into; what has gone out
// there cannot be taken back.
class ReportFile final : public ReportSink {
public:
    explicit ReportFile(ReportFileOptions options = {});
    ~ReportFile() override;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // False when the file cannot be opened or stays locked by another run
    // past the wait limit; errorText() then tells why. Nothing is written.
    bool openForAppend(const std::string& path);
    void openStandardOutput();
    bool write(const char* data, std::size_t size) override;
    // Ends a whole run; a failure of the final write-back is reported here,
    // and the run can still be discarded.
    bool close();

    // What a discarded run leaves behind.
    enum class Discarded {
        AsBefore,  // the file is as it was before the run (or gone again, when the run created it)
        PartLeft,  // the cut-back failed: cutBackErrorText() tells why
        NoFile,    // standard output, a pipe or a device: nothing can be taken back
    };
    // Takes the run back out of the file and closes it.
    Discarded discardRun();
    std::string errorText() const override { return error_; }
    const std::string& cutBackErrorText() const { return cutBackError_; }

private:
    bool lockForTheRun(int fd);
    void noteMissingLineEnd();
    bool writeAll(const char* data, std::size_t size);
    void closeDescriptors();

    ReportFileOptions options_;
    std::string path_;
    int fd_ = -1;       // where the run is written
    int holdFd_ = -1;   // a second handle on a regular file: keeps the lock until the run is settled
    bool ownsFd_ = false;
    bool regular_ = false;
    bool created_ = false;
    off_t lengthBeforeRun_ = 0;
    std::string pendingLineEnd_;
    std::optional<SignalCleanupGuard> signalCleanup_;
    std::string error_;
    std::string cutBackError_;
};

} // namespace orvandel
