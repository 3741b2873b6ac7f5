#include "core/report_writer.h"

namespace orvandel {

ReportWriter::ReportWriter(ReportSink& sink) : sink_(sink)
{
    // A line may take the buffer past the threshold before it is handed on.
    buffer_.reserve(2 * flushThreshold);
}

bool ReportWriter::flush()
{
    if (!failed_ && !buffer_.empty() && !sink_.write(buffer_.data(), buffer_.size()))
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

std::string ReportWriter::errorText() const
{
    return sink_.errorText();
}

} // namespace orvandel
