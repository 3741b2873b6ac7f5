/*
 * Carries out one run on settings already checked: it opens the target, has writeRun send the text
 * through a ReportWriter, closes the file and turns the outcome into the window's message box. The
 * run counts as done only when both flush and close succeed; otherwise discardRun is asked to undo
 * it, and its answer picks the message.
 */
#include "run/run_sequence.h"

#include "core/quoted_text.h"
#include "core/report_writer.h"
#include "files/report_file.h"
#include "words/window_form.h"

namespace orvandel {

namespace {

    RunResult failure(std::string message)
    {
        return RunResult { RunOutcome::Failed, std::string(windowForm::cannotWriteTitle), std::move(message) };
    }

} // namespace

RunResult executeRun(const RunSettings& settings, Dice& dice, const Clock& clock, ReportTarget target,
                     const ReportFileOptions& fileOptions)
{
    const std::string name = target == ReportTarget::StandardOutput ? "standard output"
                                                                     : quoted(settings.outputFileName);
    ReportFile file(fileOptions);
    if (target == ReportTarget::StandardOutput)
        file.openStandardOutput();
    else if (!file.openForAppend(settings.outputFileName))
        return failure("Cannot open the output file " + name + ": " + file.errorText());

    bool written = false;
    {
        // The clock is read only once the target is open, and the block ends the writer's life
        // before the file beneath it is closed.
        ReportWriter writer(file);
        writeRun(settings, dice, clock(), writer);
        written = writer.flush();
    }
    if (written)
        written = file.close();
    if (!written) {
        // Fetched before discardRun, so the message gives the write's own error; trouble in
        // cutting back is told separately by cutBackErrorText.
        const std::string reason = file.errorText();
        switch (file.discardRun()) {
        case ReportFile::Discarded::AsBefore:
            return failure("Could not write to " + name + ": " + reason + ". The file is as it was before this run.");
        case ReportFile::Discarded::PartLeft:
            return failure("Could not write to " + name + ": " + reason + ". The run could not be removed again ("
                           + file.cutBackErrorText() + "): the file ends with part of this run.");
        case ReportFile::Discarded::NoFile:
            return failure("Could not write to " + name + ": " + reason + ".");
        }
    }
    return RunResult { RunOutcome::Done, std::string(windowForm::generatedTitle),
                      std::string(windowForm::generatedMessage) };
}

} // namespace orvandel
