/*
 * Turns a request's texts into typed settings and writes a run's text in a fixed order: header,
 * sector, closing line. Preparing touches neither dice nor writer, so a refusal costs no rolls.
 * Write errors are not returned from here; the caller has to ask the writer.
 */
#include "run/run_text.h"

#include "core/generator_state.h"
#include "core/number_parse.h"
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

} // namespace

std::variant<RunSettings, RunResult> prepareRun(const RunRequest& request)
{
    // Checked first, so a request with both an empty name and a bad tech level is refused for the
    // name.
    if (request.outputFileName.empty())
        return refusal("No FileName", "Please enter a filename.");
    const auto techLevel = toCampaignTechLevel(request.techLevelText);
    if (!techLevel)
        return refusal("Invalid Tech Level", "Please enter a number for the campaign's tech level.");

    RunSettings settings;
    // Extents have no refusal: text that is no number, such as "abc", counts as 1.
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

void writeRunHeader(const LocalDateTime& generatedOn, ReportWriter& writer)
{
    writer.writeLine(lines::runBoundary);
    writer.writeLine(programTitle);
    writer.writeLine(lines::generatedOn, dateTimeText(generatedOn));
    writer.writeLine(lines::cellEnd);
}

void writeRunEnd(ReportWriter& writer)
{
    writer.writeLine(lines::runBoundary);
}

void writeRun(const RunSettings& settings, Dice& dice, const LocalDateTime& generatedOn,
              ReportWriter& writer)
{
    writeRunHeader(generatedOn, writer);
    GeneratorState state(settings, dice, writer);
    // Returns early if the report fails; the closing line is still sent, and executeRun judges the
    // run by its flush.
    scanSector(state);
    writeRunEnd(writer);
}

} // namespace orvandel
