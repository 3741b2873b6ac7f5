#pragma once

#include "reader/parse/report_input.h"

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace orvandel::reader {

// Why a file cannot be read further, after a read failed with `errorNumber`.
std::string fileReadFault(int errorNumber);

// A report read from an open file (standard input too). The file stays the
// caller's to close.
class FileInput final : public ReportInput {
public:
    explicit FileInput(std::FILE* file)
        : file_(file)
    {
    }

    InputRead read(char* into, std::size_t size) override;

private:
    std::FILE* file_;
};

// The bytes of an open file from `start` up to `end`, read with pread: what
// is written past `end` meanwhile is never read. The file stays the
// caller's to close.
class FileRange final : public ReportInput {
public:
    FileRange(int fd, off_t start, off_t end)
        : fd_(fd)
        , offset_(start)
        , end_(end)
    {
    }

    InputRead read(char* into, std::size_t size) override;

private:
    int fd_;
    off_t offset_;
    off_t end_;
};

} // namespace orvandel::reader
