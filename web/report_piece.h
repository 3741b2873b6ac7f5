#pragma once

#include "core/report_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvandel::web {

// The report bytes of one step of a run, held in memory until the page has
// taken them; the next step begins it anew, so memory stays flat however
// large the sector.
class ReportPiece final : public ReportSink {
public:
    bool write(const char* data, std::size_t size) override
    {
        bytes_.insert(bytes_.end(), data, data + size);
        return true;
    }
    std::string errorText() const override { return {}; }

    std::string_view bytes() const { return std::string_view(bytes_.data(), bytes_.size()); }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

private:
    // A vector, not a string: its copying is compiled here, with the
    // module's bulk memory copy, where std::string's is libc++'s own.
    std::vector<char> bytes_;
};

} // namespace orvandel::web
