#pragma once

#include <fstream>
#include <string>

namespace orvandel::reader {

// An output file that appears whole or not at all: the text goes to a
// temporary file beside it, which replaces the file only when everything has
// been written. A reader that stops on a bad report leaves no half file.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False when the file cannot be created; errorText() tells why.
    bool open(const std::string& path);
    std::ostream& stream() { return stream_; }
    // Puts the file in place; false when a write failed.
    bool commit();
    const std::string& errorText() const { return error_; }

private:
    std::string path_;
    std::string temporaryPath_;
    std::ofstream stream_;
    std::string error_;
};

} // namespace orvandel::reader
