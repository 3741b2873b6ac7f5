#pragma once

#include <streambuf>
#include <string>

namespace orvandel::reader {

// A stream buffer that hands everything written to it on to another at once
// and keeps the last whole line written: the message a refusal or failure
// ended with, to show again elsewhere exactly as it was written.
class LastLineKept final : public std::streambuf {
public:
    explicit LastLineKept(std::streambuf& target);

    // The last line ended with a line feed, without it.
    const std::string& lastLine() const { return last_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void keep(const char* text, std::streamsize count);

    std::streambuf& target_;
    std::string current_;
    std::string last_;
};

} // namespace orvandel::reader
