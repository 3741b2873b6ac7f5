#include "run/run_sequence.h"

#include "core/generator_state.h"
#include "core/number_parse.h"
#include "core/quoted_text.h"
#include "core/report_file.h"
#include "core/report_writer.h"
#include "sector/sector_scan.h"
#include "words/line_texts.h"
#include "words/program_title.h"

namespace orvandel {

namespace {

    RunResult refusal(std::string title, std::string message)
    {
        return RunResult { RunOutcome::Refused, std::move(title), std::move(message) };
    }

    RunResult failure(std::string message)
    {
        return RunResult { RunOutcome::Failed, "Cannot Write Report", std::move(message) };
    }

} // namespace

std::variant<RunSettings, RunResult> prepareRun(const RunRequest& request)
{
    if (request.outputFileName.empty())
        return refusal("No FileName", "Please enter a filename.");
    const auto techLevel = toCampaignTechLevel(request.techLevelText);
    if (!techLevel)
        return refusal("Invalid Tech Level", "Please enter a number for the campaign's tech level.");

    RunSettings settings;
    settings.sectorLength = toSectorExtent(request.lengthText);
    settings.sectorWidth = toSectorExtent(request.widthText);
    settings.sectorHeight = toSectorExtent(request.heightText);
    settings.habitableFrequency = request.habitableFrequency;
    settings.regionType = request.regionType;
    settings.includeScienceFantasy = request.includeScienceFantasy;
    settings.campaignTechLevel = *techLevel;
    settings.outputFileName = request.outputFileName;
    return settings;
}

void writeRun(const RunSettings& settings, Dice& dice, const LocalDateTime& generatedOn,
              ReportWriter& writer)
{
    writer.writeLine(lines::runBoundary);
    writer.writeLine(programTitle);
    writer.writeLine(lines::generatedOn, dateTimeText(generatedOn));
    writer.writeLine(lines::cellEnd);
    GeneratorState state(settings, dice, writer);
    scanSector(state);
    writer.writeLine(lines::runBoundary);
}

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
        ReportWriter writer(file);
        writeRun(settings, dice, clock(), writer);
        written = writer.flush();
    }
    if (written)
        written = file.close();
    if (!written) {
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
    return RunResult { RunOutcome::Done, "Generated", "Generated!" };
}

} // namespace orvandel
