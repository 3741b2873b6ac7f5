#pragma once

#include "core/report_writer.h"

#include <string>
#include <sys/types.h>

namespace orvandel {

// A report file opened for appending (created when missing). It remembers the
// file's length at opening, so a failed run can be cut back to it and the
// report never keeps half a run. Standard output can serve as well, but what
// has gone out there cannot be taken back.
class ReportFile final : public ReportSink {
public:
    ReportFile() = default;
    ~ReportFile() override;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // False when the file cannot be opened; errorText() then tells why.
    bool openForAppend(const std::string& path);
    void openStandardOutput();
    bool write(const char* data, std::size_t size) override;
    // Closes the file; a failure of the final write-back is reported here.
    bool close();
    // Cuts the file back to its length before this run and closes it.
    void discardRun();
    std::string errorText() const override { return error_; }

private:
    void setError(int errorNumber);

    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = false;
    off_t lengthBeforeRun_ = 0;
    std::string error_;
};

} // namespace orvandel
