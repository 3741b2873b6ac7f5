#pragma once

#include "reader/parse/report_input.h"

#include <cstdio>
#include <string>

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

} // namespace orvandel::reader
