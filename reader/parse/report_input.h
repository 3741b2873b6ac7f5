#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel::reader {

// What one read of a report's bytes gave: how many bytes came (none at the
// end of the report), or why the report cannot be read further.
struct InputRead {
    std::size_t size = 0;
    std::optional<std::string> fault;
};

// Where a report's bytes come from: a file on the desktop, the bytes of a
// report held in memory in the web page.
class ReportInput {
public:
    virtual ~ReportInput() = default;

    // Reads at most `size` bytes into `into`.
    virtual InputRead read(char* into, std::size_t size) = 0;
};

// A report held in memory. The bytes stay the caller's and must outlive
// the input.
class MemoryInput final : public ReportInput {
public:
    explicit MemoryInput(std::string_view bytes)
        : unread_(bytes)
    {
    }

    InputRead read(char* into, std::size_t size) override;

private:
    std::string_view unread_;
};

} // namespace orvandel::reader
