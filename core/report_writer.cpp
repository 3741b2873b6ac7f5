#include "core/report_writer.h"

namespace orvandel {

ReportWriter::ReportWriter(ReportSink& sink) : sink_(sink)
{
}

bool ReportWriter::flush()
{
    if (!failed_ && size_ > 0 && !sink_.write(buffer_.data(), size_))
        failed_ = true;
    size_ = 0;
    return !failed_;
}

// Fragments alone never flush, so a long run of them, or one very long text,
// may outgrow the buffer: hand over what is there, and grow if still short.
void ReportWriter::makeRoom(std::size_t size)
{
    flush();
    if (size > buffer_.size())
        buffer_.resize(size);
}

std::string ReportWriter::errorText() const
{
    return sink_.errorText();
}

} // namespace orvandel
