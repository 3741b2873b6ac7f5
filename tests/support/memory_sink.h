#pragma once

#include "core/report_writer.h"

#include <limits>
#include <string>

namespace orvandel::testing {

// Collects the report in memory; can be told to fail once it holds
// `capacity` bytes, like a disk that fills up.
class MemorySink final : public ReportSink {
public:
    explicit MemorySink(std::size_t capacity = std::numeric_limits<std::size_t>::max())
        : capacity_(capacity)
    {
    }

    bool write(const char* data, std::size_t size) override
    {
        ++writeCalls;
        const std::size_t room = capacity_ - text.size();
        if (size > room) {
            text.append(data, room);
            return false;
        }
        text.append(data, size);
        return true;
    }

    std::string errorText() const override { return "No space left on device"; }

    std::string text;
    int writeCalls = 0;

private:
    std::size_t capacity_;
};

} // namespace orvandel::testing
