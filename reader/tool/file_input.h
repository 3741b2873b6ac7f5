#pragma once

#include "reader/parse/report_input.h"

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>

namespace orvandel::reader {

// Why a file cannot be read further, after a read failed with `errorNumber`.
std::string fileReadFault(int errorNumber);

// A report read from an open file (standard input too), from where the file
// stands up to `end` (a place in the file; none: up to its end). The file
// stays the caller's to close.
class FileInput final : public ReportInput {
public:
    explicit FileInput(std::FILE* file, std::optional<off_t> end = std::nullopt);

    InputRead read(char* into, std::size_t size) override;

private:
    std::FILE* file_;
    std::optional<off_t> left_; // the bytes still to read before `end`
};

} // namespace orvandel::reader
