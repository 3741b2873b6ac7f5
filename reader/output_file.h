#pragma once

#include <fstream>
#include <string>

namespace orvandel::reader {

// An output file that appears whole or not at all: the text goes to a
// temporary file beside it, which replaces the file only when everything has
// been written, so a reader that stops on a bad report leaves no half file.
// A link is followed and the file it names replaced, keeping its
// permissions. What is not a regular file (a device such as /dev/null, a
// pipe) is written straight into, as there is nothing to replace.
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
    std::string target_;        // the regular file to replace
    std::string temporaryPath_; // empty when writing straight into the path
    unsigned permissions_ = 0;
    std::ofstream stream_;
    std::string error_;
};

} // namespace orvandel::reader
