#include "reader/tool/finished_runs.h"

#include "reader/tool/file_input.h"

#include <limits>

namespace orvandel::reader {

namespace {

    // Where the runs begin and end, for the first reading.
    class RunBounds final : public ReportConsumer {
    public:
        void runBegins(const RunHeader& header) override
        {
            lastNumber = header.number;
            lastFirstLine = header.firstLine;
            lastEnded = false;
        }
        void runEnds(const RunEnd& end) override
        {
            lastEnded = true;
            lastComplete = end.complete;
            lastClosingLine = end.closingLine;
        }

        int lastNumber = 0;
        long lastFirstLine = 0;
        bool lastEnded = true;
        bool lastComplete = true;
        long lastClosingLine = 0;
    };

    // Hands over the runs before the one being written.
    class RunsBefore final : public ReportConsumer {
    public:
        RunsBefore(ReportConsumer& consumer, int runBeingWritten)
            : consumer_(consumer)
            , runBeingWritten_(runBeingWritten)
        {
        }
        void runBegins(const RunHeader& header) override
        {
            current_ = header.number;
            if (current_ < runBeingWritten_)
                consumer_.runBegins(header);
        }
        void cellRead(const Cell& cell) override
        {
            if (current_ < runBeingWritten_)
                consumer_.cellRead(cell);
        }
        void runEnds(const RunEnd& end) override
        {
            if (end.number < runBeingWritten_)
                consumer_.runEnds(end);
        }

    private:
        ReportConsumer& consumer_;
        int runBeingWritten_;
        int current_ = 0; // the run whose cells come next
    };

    // Reads the file's first bytes into the consumer.
    std::optional<ReportError> readPrefixInto(int fd, off_t length, const std::string& fileName,
                                              ReportConsumer& consumer)
    {
        FileRange prefix(fd, 0, length);
        return readReport(prefix, fileName, consumer);
    }

    struct RunStart {
        int number;
        long firstLine;
    };

} // namespace

std::optional<ReportError> readFinishedRuns(int fd, off_t length, const std::string& fileName,
                                            ReportConsumer& consumer, int& runBeingWritten)
{
    RunBounds bounds;
    const auto fault = readPrefixInto(fd, length, fileName, bounds);
    // The last run whole: its writer has not written a line yet.
    RunStart beingWritten { bounds.lastNumber + 1, std::numeric_limits<long>::max() };
    if (!bounds.lastEnded || (!bounds.lastComplete && !fault)) {
        // The last run breaks off, or its half-written lines stopped the reading.
        beingWritten = { bounds.lastNumber, bounds.lastFirstLine };
    } else if (fault && fault->lineNumber > bounds.lastClosingLine) {
        // The run being written stopped the reading in its header.
        beingWritten = { bounds.lastNumber + 1, bounds.lastClosingLine + 1 };
    } else if (fault) {
        return fault; // a fault among the finished runs
    }
    runBeingWritten = beingWritten.number;

    RunsBefore finished(consumer, beingWritten.number);
    const auto laterFault = readPrefixInto(fd, length, fileName, finished);
    if (laterFault && laterFault->lineNumber < beingWritten.firstLine)
        return laterFault;
    return std::nullopt;
}

} // namespace orvandel::reader
