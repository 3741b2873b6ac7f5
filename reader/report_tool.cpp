/*
 * Runs the command line that turns a saved report into JSON Lines, an SVG map or a summary table.
 * Arguments become a ToolOptions first, and a bad one ends the run with status 2 before the report
 * is read. One consumer is then chosen by command and fed by the report reader, with the result
 * going either straight to the caller's stream or to an output file that must be committed at the
 * end. Helpers write their own message to the error stream and return false, so the caller only
 * turns that into status 1.
 */
#include "reader/report_tool.h"

#include "core/quoted_text.h"
#include "core/version.h"
#include "reader/json_export.h"
#include "reader/output_file.h"
#include "reader/report_reader.h"
#include "reader/sector_map.h"
#include "reader/sector_summary.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace orvandel::reader {

namespace {

    constexpr const char* toolName = "orvandel-report: ";
    // Stands for standard input as a report path and for standard output as an output path.
    constexpr const char* standardStream = "-";

    enum class Command { Json, Map, Summary };

    struct ToolOptions {
        Command command = Command::Json;
        std::string reportPath;
        std::string outputPath = standardStream;
        int run = 1;
        // Tells an explicit "--run 1" from the default of 1, so that the option can be refused for
        // commands other than map.
        bool runGiven = false;
    };

    // The message carries no tool name or help hint; runReportTool adds both when it prints it.
    struct BadArguments {
        std::string message;
    };

    // The match is exact and case-sensitive: "map" is found, "Map" gives nullopt.
    std::optional<Command> commandNamed(const std::string& name)
    {
        if (name == "json")
            return Command::Json;
        if (name == "map")
            return Command::Map;
        if (name == "summary")
            return Command::Summary;
        return std::nullopt;
    }

    // Fills `options` from the arguments after the command; returns the
    // complaint about the first bad one.
    std::optional<BadArguments> parseArguments(const std::vector<std::string>& arguments, ToolOptions& options)
    {
        bool reportGiven = false;
        // Starts at 1 because element 0 is the command, already resolved by the caller.
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            const bool hasValue = i + 1 < arguments.size();
            if (argument == "-o" || argument == "--output") {
                if (!hasValue)
                    return BadArguments { argument + " needs a file name" };
                // The increment consumes the value so the loop does not read it again as an option
                // or report. The value is taken whatever it looks like, which lets "-o -" work;
                // when the option is repeated, the last one wins.
                options.outputPath = arguments[++i];
            } else if (argument == "--run") {
                if (!hasValue)
                    return BadArguments { "--run needs a run number" };
                const std::string& text = arguments[++i];
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.run);
                // True when the entire text was used as an unsigned number. "3x" stops at the x
                // and fails. "-99999999999" is out of range too, but its minus sign makes this
                // false, so it gets the "from 1 up" message, while "99999999999" is reported as
                // too large.
                const bool whole = end == text.data() + text.size() && !text.empty() && text[0] != '-';
                if (whole && error == std::errc::result_out_of_range)
                    return BadArguments { "--run " + quoted(text) + " is too large" };
                if (error != std::errc() || !whole || options.run < 1)
                    return BadArguments { "--run needs a run number from 1 up, not " + quoted(text) };
                options.runGiven = true;
            } else if (argument.size() > 1 && argument[0] == '-') {
                return BadArguments { "unknown option " + quoted(argument) };
            } else if (!reportGiven) {
                options.reportPath = argument;
                reportGiven = true;
            } else {
                return BadArguments { "more than one report given: " + quoted(argument) };
            }
        }
        if (!reportGiven)
            return BadArguments { "no report given" };
        // Checked after the loop, and relies on the caller having set options.command beforehand.
        if (options.runGiven && options.command != Command::Map)
            return BadArguments { "--run belongs to the map command" };
        return std::nullopt;
    }

    // Reads the report into the consumer; false (with the message written)
    // when it cannot be opened or read.
    bool readInto(const std::string& path, ReportConsumer& consumer, std::ostream& err)
    {
        const bool fromStandardInput = path == standardStream;
        std::FILE* file = fromStandardInput ? stdin : std::fopen(path.c_str(), "rb");
        if (!file) {
            err << toolName << "cannot open " << quoted(path) << ": " << std::strerror(errno) << '\n';
            return false;
        }
        // Standard input is not ours to close: a unique_ptr holding null never calls its deleter.
        // An opened file is closed on every way out, exceptions included.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(fromStandardInput ? nullptr : file, std::fclose);
        try {
            readReport(file, fromStandardInput ? "standard input" : path, consumer);
        } catch (const ReportError& error) {
            err << toolName << error.what() << '\n';
            return false;
        }
        return true;
    }

    // Reads the report and writes what the command makes of it to `out`.
    bool produce(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        switch (options.command) {
        case Command::Json: {
            JsonExport json(out);
            return readInto(options.reportPath, json, err);
        }
        case Command::Summary: {
            SectorSummary summary(out);
            return readInto(options.reportPath, summary, err);
        }
        case Command::Map: {
            // The map gets no stream until the whole report is read and the run is found, so a
            // failure leaves the output untouched. The other two consumers hold the stream from
            // the start.
            SectorMap map(options.run);
            if (!readInto(options.reportPath, map, err))
                return false;
            if (!map.runFound()) {
                // With "--run 5" on a report of three runs this says there is no run 5 and that it
                // holds 3.
                err << toolName << "the report holds no run " << options.run << " (it holds " << map.runsRead()
                    << ")\n";
                return false;
            }
            map.writeSvg(out);
            return true;
        }
        }
        // Every case returns, so only a value outside the enumerators gets here.
        return false;
    }

    // Writes the text asked for (usage, version); one that cannot be
    // written is a failure.
    int printed(const std::string& text, std::ostream& out, std::ostream& err)
    {
        // Flushing first brings out errors that buffering would hide from the test below.
        out << text << std::flush;
        if (out)
            return 0;
        err << toolName << "cannot write to standard output\n";
        return 1;
    }

} // namespace

// Written by hand, so a change to the commands, options or exit statuses in the code has to be
// repeated here.
std::string reportToolUsage()
{
    return "Usage: orvandel-report COMMAND REPORT [options]\n"
           "Reads a report that Orvandel wrote (the window or orvandel-cli); REPORT \"-\" is standard input.\n"
           "\n"
           "  json REPORT [-o FILE]               JSON Lines: one object per run, then one per occupied cell\n"
           "  map REPORT [-o FILE.svg] [--run N]  SVG map of one run's sector seen from above (run 1 by default)\n"
           "  summary REPORT [-o FILE]            a table per run: cells, systems, stars, planets, worlds, life\n"
           "\n"
           "  -o, --output FILE   write to FILE (replaced only when everything is written); \"-\" is standard output\n"
           "      --run N         the run to draw, counted from 1\n"
           "  -h, --help          this text\n"
           "      --version       the version\n"
           "\n"
           "Exit status: 0 done; 1 the report cannot be read or is not understood, or the output cannot be\n"
           "written; 2 bad arguments.\n";
}

int runReportTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Help and version are recognised only as the first argument; after a command, "--help" is an
    // unknown option.
    if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help"))
        return printed(reportToolUsage(), out, err);
    if (!arguments.empty() && arguments[0] == "--version")
        return printed(std::string("orvandel-report ") + programVersion + "\n", out, err);
    ToolOptions options;
    const auto command = arguments.empty() ? std::nullopt : commandNamed(arguments[0]);
    std::optional<BadArguments> bad;
    if (!command)
        bad = BadArguments { arguments.empty() ? "no command given" : "unknown command " + quoted(arguments[0]) };
    else {
        // Must precede parseArguments, which tests the command against --run.
        options.command = *command;
        bad = parseArguments(arguments, options);
    }
    if (bad) {
        err << toolName << bad->message << " (see orvandel-report --help)\n";
        return 2;
    }

    // Has to come before output.open, so that a clash is refused while the report is still intact.
    // The report may also clash when it arrives by redirection, as in "json - -o r.txt < r.txt".
    if (const auto input = inputOverwrittenBy(options.outputPath, { options.reportPath })) {
        err << toolName << "the output file " << quoted(options.outputPath) << " is the report being read"
            << (*input == standardStream ? " (on standard input)" : "") << '\n';
        return 2;
    }
    if (options.outputPath == standardStream) {
        const bool done = produce(options, out, err);
        out.flush();
        // When produce failed it has already written its message, so a second one is held back.
        if (done && !out) {
            err << toolName << "cannot write to standard output\n";
            return 1;
        }
        return done ? 0 : 1;
    }
    OutputFile output;
    if (!output.open(options.outputPath)) {
        err << toolName << "cannot write " << quoted(options.outputPath) << ": " << output.errorText() << '\n';
        return 1;
    }
    // Leaving without commit keeps the promise in the usage text that FILE is replaced only when
    // everything is written.
    if (!produce(options, output.stream(), err))
        return 1;
    // The stream state is not tested here, so the result of commit decides whether the output
    // counts as written.
    if (!output.commit()) {
        err << toolName << "cannot write " << quoted(options.outputPath) << ": " << output.errorText() << '\n';
        return 1;
    }
    return 0;
}

} // namespace orvandel::reader
