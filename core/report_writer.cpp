#include "core/report_writer.h"

namespace orvandel {

ReportWriter::ReportWriter(ReportSink& sink) : sink_(sink)
{
    buffer_.reserve(flushThreshold + 4096);
}

ReportWriter::~ReportWriter() = default;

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
