#pragma once

#include "core/report_writer.h"

#include <string>
#include <string_view>

namespace orvandel::web {

// The report bytes of one step of a run, held in memory until the page has
// taken them; the next step begins it anew, so memory stays flat however
// large the sector.
class ReportPiece final : public ReportSink {
public:
    bool write(const char* data, std::size_t size) override
    {
        bytes_.append(data, size);
        return true;
    }
    std::string errorText() const override { return {}; }

    std::string_view bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

} // namespace orvandel::web
