/*
 * Feeds arbitrary bytes to the number parsing, the command-line options and the report reader, and
 * aborts at the first property that does not hold. The three checks share no state, only the
 * helper that reports a broken property. Options that are accepted go on into the preparation of a
 * run, so the two steps are checked against each other. A report is read through a consumer that
 * checks the order of the calls before handing each one to the exports.
 */
#include "fuzz/fuzz_checks.h"

#include "cli/cli_options.h"
#include "core/number_parse.h"
#include "reader/exports/json_export.h"
#include "reader/exports/sector_map.h"
#include "reader/exports/sector_summary.h"
#include "reader/parse/report_reader.h"
#include "reader/parse/selection.h"
#include "run/run_sequence.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace orvandel::fuzz {

namespace {

    // Unlike assert, this stays in a build with NDEBUG, and its argument is evaluated there too.
    // It does not return on a broken property, so the lines after a call can rely on it.
    void require(bool holds, const char* property)
    {
        if (!holds) {
            std::fprintf(stderr, "broken: %s\n", property);
            std::abort();
        }
    }

} // namespace

void checkNumberParse(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The range must hold for whatever bytes come in, empty text included, since the result has no
    // way to say that parsing failed.
    const auto extent = toSectorExtent(text);
    require(extent >= 1 && extent <= 100, "an extent lies in 1..100");

    const auto rounded = parseRoundedInteger(text);
    const auto techLevel = toCampaignTechLevel(text);
    // Checked in both directions: 32767 must give a tech level, while 32768 and text that does not
    // parse must give none.
    require(techLevel.has_value() == (rounded && *rounded >= -32768 && *rounded <= 32767),
            "a tech level is exactly the rounded values that fit 16 bits");
    if (rounded) {
        const std::string again = std::to_string(*rounded);
        require(parseRoundedInteger(again) == rounded, "a rounded value reads back unchanged");
        require(parseRoundedInteger(" " + again + "  ") == rounded, "blanks around a number are ignored");
    }
}

void checkCliOptions(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        // A zero byte ends an argument, so two in a row make an empty one: a, 0, 0, b gives "a",
        // "" and "b".
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument needs no zero byte after it; an empty rest adds nothing, so a, 0 gives "a"
    // alone.
    if (!current.empty())
        arguments.push_back(current);

    const auto parsed = cli::parseCliOptions(arguments);
    if (const auto* error = std::get_if<cli::CliError>(&parsed)) {
        require(!error->message.empty(), "a refusal says why");
        require(error->message.find('\n') == std::string::npos, "a refusal is one line");
        return;
    }
    const auto& options = std::get<cli::CliOptions>(parsed);
    const RunRequest& request = options.request;
    require(request.habitableFrequency >= -3 && request.habitableFrequency <= 3,
            "the frequency lies in -3..3");
    require(!request.outputFileName.empty(), "an accepted output name is not empty");
    const auto prepared = prepareRun(request);
    // Must come before std::get, which would throw if the preparation had refused the request.
    require(std::holds_alternative<RunSettings>(prepared), "accepted options always make a run");
    const auto& settings = std::get<RunSettings>(prepared);
    for (int extent : { settings.sectorLength, settings.sectorWidth, settings.sectorHeight })
        require(extent >= 1 && extent <= 100, "extents lie in 1..100");
}

namespace {

    // Checks the order in which the reader hands a report over and passes
    // everything on to the program's own consumers.
    class OrderCheck final : public reader::ReportConsumer {
    public:
        OrderCheck()
            : json_(out_)
            , summary_(out_)
        {
        }

        void runBegins(const reader::RunHeader& header) override
        {
            require(!inRun_, "a run begins only after the one before ended");
            // The count goes up with the check itself: the first run takes runs_ from 0 to 1 and
            // must carry the number 1.
            require(header.number == ++runs_, "runs are numbered from 1 in order");
            inRun_ = true;
            cells_ = 0;
            pass([&](reader::ReportConsumer& consumer) { consumer.runBegins(header); });
        }
        void cellRead(const reader::Cell& cell) override
        {
            require(inRun_, "a cell belongs to a run");
            for (const int coordinate : { cell.at.x, cell.at.y, cell.at.z })
                require(coordinate >= 1 && coordinate <= 100, "a cell lies inside the largest sector");
            ++cells_;
            pass([&](reader::ReportConsumer& consumer) { consumer.cellRead(cell); });
        }
        void runEnds(const reader::RunEnd& end) override
        {
            // runs_ still holds the number of the run that began last, so an end with another
            // number is caught as well.
            require(inRun_ && end.number == runs_, "a run ends once, after it began");
            require(end.cellCount == cells_, "a run's end counts the cells handed over");
            inRun_ = false;
            pass([&](reader::ReportConsumer& consumer) { consumer.runEnds(end); });
        }
        void finish()
        {
            // Reached only after a read without error; a report that breaks off with an error may
            // leave its run open.
            require(!inRun_, "every run that began has ended");
            if (mapRun_.runFound())
                map_.writeSvg(out_);
        }

    private:
        template <typename Call>
        void pass(Call call)
        {
            call(json_);
            call(summary_);
            call(mapRun_);
        }

        // Must stay declared before json_ and summary_, which are constructed with it, just as
        // map_ must come before mapRun_.
        std::ostringstream out_;
        reader::JsonExport json_;
        reader::SectorSummary summary_;
        reader::SectorMap map_;
        reader::RunSelection mapRun_ { reader::RunChoice { 1, false }, std::nullopt, map_ };
        int runs_ = 0;
        int cells_ = 0;
        bool inRun_ = false;
    };

} // namespace

void checkReportReader(const std::uint8_t* data, std::size_t size)
{
    reader::MemoryInput input(std::string_view(reinterpret_cast<const char*>(data), size));
    OrderCheck check;
    const auto error = reader::readReport(input, "input", check);
    if (!error) {
        check.finish();
        return;
    }
    require(error->lineNumber >= 1, "an error names a line");
    const std::string where = "input:" + std::to_string(error->lineNumber) + ": ";
    require(error->message.starts_with(where) && error->message.size() > where.size(), "an error gives its reason");
}

} // namespace orvandel::fuzz
