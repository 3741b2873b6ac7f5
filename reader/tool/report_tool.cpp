/*
 * Runs one command of the report tool, from its arguments to its exit status. The arguments are
 * first turned into a ToolOptions and checked against the command; then the output is opened, the
 * report is read under a read lock into the consumer the command needs, and the result is written.
 * Refusals come back as values and are printed once, with the tool's name in front. A file named
 * as output is committed only after the command has given an answer. For the open command without
 * a terminal, the last message is also kept and shown again elsewhere.
 */
#include "reader/tool/report_tool.h"

#include "core/program_options.h"
#include "core/quoted_text.h"
#include "core/version.h"
#include "files/output_file.h"
#include "files/read_lock.h"
#include "atlas/atlas_making.h"
#include "atlas/gzip_packing.h"
#include "reader/exports/json_export.h"
#include "reader/exports/sector_map.h"
#include "reader/exports/sector_summary.h"
#include "reader/exports/world_table.h"
#include "reader/parse/report_reader.h"
#include "reader/tool/cache_folder.h"
#include "reader/tool/desktop_opening.h"
#include "reader/tool/failure_notice.h"
#include "reader/tool/file_input.h"
#include "reader/tool/finished_runs.h"
#include "reader/tool/kept_line.h"
#include "reader/tool/notes_file.h"
#include "reader/tool/route_command.h"
#include "reader/tool/small_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <unistd.h>

namespace orvandel::reader {

namespace {

    constexpr const char* toolName = "orvandel-report: ";
    constexpr const char* standardStream = "-";

    // A new command also needs its name in commandNamed, its case in produce and, where it takes a
    // run, box or notes, its place in the checks at the end of parseArguments.
    enum class Command { Json, Map, Summary, Atlas, Worlds, Open, Route };

    // Filled while the arguments are parsed and only read afterwards. The files behind --reveal
    // and --notes have been read by then, so their contents stand here and not their paths.
    struct ToolOptions {
        Command command = Command::Json;
        std::string reportPath;
        std::string outputPath = standardStream;
        // Tells an explicit "-o -" from the default, which has the same path; the open command
        // refuses even that.
        bool outputGiven = false;
        RunChoice run;
        // The run choice has a usable value from the start, so this flag alone shows that --run
        // was written.
        bool runGiven = false;
        bool playersCopy = false;
        bool noWait = false;
        std::optional<Box> box;
        std::vector<Coordinates> revealed; // systems the players' copy shows whole
        std::optional<RefereeNotes> notes; // baked into the atlas
        // The route's question, its cells and jump as far as given.
        std::optional<Coordinates> from;
        std::optional<Coordinates> to;
        std::optional<int> jump;
        bool refuel = false;
        bool json = false;
    };

    // Exit statuses.
    constexpr int done = 0;
    constexpr int failed = Refusal::failed;
    // The route asked for does not exist.
    constexpr int noRoute = 1;

    // A complaint about the command line, without the tool's name or a line feed: runParsed adds
    // both, points to --help and returns status 2.
    struct BadArguments {
        std::string message;
    };

    std::optional<Command> commandNamed(const std::string& name)
    {
        if (name == "json")
            return Command::Json;
        if (name == "map")
            return Command::Map;
        if (name == "summary")
            return Command::Summary;
        if (name == "atlas")
            return Command::Atlas;
        if (name == "worlds")
            return Command::Worlds;
        if (name == "open")
            return Command::Open;
        if (name == "route")
            return Command::Route;
        return std::nullopt;
    }

    // A run number written whole that no run number can reach.
    bool tooLargeForARun(std::string_view text)
    {
        int number = 0;
        // On overflow from_chars still moves past all the digits, so the end shows whether
        // anything follows them. With a 32-bit int, "99999999999" is too large, while
        // "99999999999x" is not a number at all and gets the other complaint.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc::result_out_of_range && end == text.data() + text.size();
    }

    constexpr OptionName outputOption { "--output", 'o', true };
    constexpr OptionName runOption { "--run", 0, true };
    constexpr OptionName boxOption { "--box", 0, true };
    constexpr OptionName playersOption { "--players" };
    constexpr OptionName revealOption { "--reveal", 0, true };
    constexpr OptionName notesOption { "--notes", 0, true };
    constexpr OptionName noWaitOption { "--no-wait" };
    constexpr OptionName fromOption { "--from", 0, true };
    constexpr OptionName toOption { "--to", 0, true };
    constexpr OptionName jumpOption { "--jump", 0, true };
    constexpr OptionName refuelOption { "--refuel" };
    constexpr OptionName jsonOption { "--json" };
    // The argument reader is given this list, so an option missing from it is not recognised even
    // if apply handles it. Options are told apart by their long names, which therefore have to
    // differ.
    constexpr OptionName commandOptions[] = { outputOption, runOption, boxOption, playersOption, revealOption,
        notesOption, noWaitOption, fromOption, toOption, jumpOption, refuelOption, jsonOption };

    // What --from and --to name, as their refusals say it.
    const char* cellMeant(const OptionName& option)
    {
        return option.longName == fromOption.longName ? "the cell of the system to start from"
                                                      : "the cell of the system to reach";
    }

    // Shared by the complaints about a bad jump, a --jump without its value and a route without
    // --jump, so that they agree.
    constexpr const char* jumpMeant = "the ship's jump in parsecs, a whole number from 1 to 6";

    // A jump a ship can make: a whole number of 1..6 parsecs, all of the text.
    std::optional<int> parseJump(std::string_view text)
    {
        int jump = 0;
        // Comparing the end with the end of the text refuses trailing characters: "3x" parses as 3
        // but stops one character early. An empty text or a leading blank fails in from_chars
        // itself, and 0 fails the range test.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jump);
        if (error != std::errc() || end != text.data() + text.size() || jump < 1 || jump > JumpRules::longestJump)
            return std::nullopt;
        return jump;
    }

    // The systems to reveal: a list of cells, or "@FILE" for the cells
    // written in a file.
    std::optional<BadArguments> readRevealed(const std::string& text, ToolOptions& options)
    {
        constexpr std::string_view form = "X,Y,Z;X,Y,Z (1 to 100)";
        // A leading "@" alone decides between the two forms. Both go through parseCellList, so a
        // file follows the same rules as a list on the command line. A second --reveal replaces
        // the first one's cells and does not add to them.
        if (!text.starts_with('@')) {
            const auto list = parseCellList(text);
            if (!list)
                return BadArguments { "--reveal needs the systems to show whole as " + std::string(form)
                                      + " or @FILE, not " + orvandel::quoted(text) };
            options.revealed = *list;
            return std::nullopt;
        }
        const std::string path = text.substr(1);
        const auto read = readSmallFile(path);
        if (const auto* fault = std::get_if<SmallFileFault>(&read))
            return BadArguments { "--reveal cannot read " + orvandel::quoted(path) + ": " + fault->reason };
        const auto list = parseCellList(*std::get_if<std::string>(&read));
        if (!list)
            return BadArguments { "--reveal: " + orvandel::quoted(path) + " holds no list of cells " + std::string(form) };
        options.revealed = *list;
        return std::nullopt;
    }

    bool isOption(const ProgramArgument& argument, const OptionName& option)
    {
        // Needs an argument whose option is set, so it is called just for the kinds Option and
        // MissingValue. Unknown options and operands are described by their written text instead.
        return argument.option->longName == option.longName;
    }

    // Applies one option read from the line; the complaint when its value is
    // bad.
    std::optional<BadArguments> apply(const ProgramArgument& argument, ToolOptions& options)
    {
        const std::string& text = argument.value;
        if (isOption(argument, outputOption)) {
            options.outputPath = text;
            options.outputGiven = true;
        } else if (isOption(argument, runOption)) {
            // The choice is parsed before the size is looked at, because "last" is valid here and
            // is no number. The size only picks the better of two complaints once parsing has
            // failed.
            const auto run = parseRunChoice(text);
            if (!run && tooLargeForARun(text))
                return BadArguments { "--run " + orvandel::quoted(text) + " is too large" };
            if (!run)
                return BadArguments { "--run needs a run number from 1 up or \"last\", not " + orvandel::quoted(text) };
            options.run = *run;
            options.runGiven = true;
        } else if (isOption(argument, boxOption)) {
            options.box = parseBox(text);
            if (!options.box)
                return BadArguments { "--box needs the cells to take as X1-X2,Y1-Y2,Z1-Z2 (1 to 100, low to high), not "
                                      + orvandel::quoted(text) };
        } else if (isOption(argument, playersOption)) {
            options.playersCopy = true;
        } else if (isOption(argument, revealOption)) {
            return readRevealed(text, options);
        } else if (isOption(argument, notesOption)) {
            // The notes file is read as soon as the option is met, before it is known whether the
            // command takes notes. An unreadable file is therefore reported ahead of "--notes
            // belongs to the atlas and open commands".
            auto notes = readNotesFile(text);
            if (const auto* fault = std::get_if<NotesFault>(&notes))
                return BadArguments { "--notes " + orvandel::quoted(text) + ": " + fault->reason };
            options.notes = std::move(*std::get_if<RefereeNotes>(&notes));
        } else if (isOption(argument, noWaitOption)) {
            options.noWait = true;
        } else if (isOption(argument, fromOption) || isOption(argument, toOption)) {
            // Refers to the chosen member itself, so one branch serves both options. A bad cell
            // leaves it empty, and the complaint then ends the parsing.
            auto& cell = isOption(argument, fromOption) ? options.from : options.to;
            cell = parseCell(text);
            if (!cell)
                return BadArguments { std::string(argument.option->longName) + " needs " + cellMeant(*argument.option)
                                      + " as X,Y,Z (1 to 100), not " + orvandel::quoted(text) };
        } else if (isOption(argument, jumpOption)) {
            options.jump = parseJump(text);
            if (!options.jump)
                return BadArguments { "--jump needs " + std::string(jumpMeant) + ", not " + orvandel::quoted(text) };
        } else if (isOption(argument, refuelOption)) {
            options.refuel = true;
        } else if (isOption(argument, jsonOption)) {
            options.json = true;
        }
        return std::nullopt;
    }

    // What an option without its value needs.
    BadArguments missingValue(const ProgramArgument& argument)
    {
        if (isOption(argument, runOption))
            return { "--run needs a run number" };
        if (isOption(argument, boxOption))
            return { "--box needs the cells to take, X1-X2,Y1-Y2,Z1-Z2" };
        if (isOption(argument, revealOption))
            return { "--reveal needs the systems to show whole, X,Y,Z;X,Y,Z or @FILE" };
        if (isOption(argument, fromOption) || isOption(argument, toOption))
            return { std::string(argument.option->longName) + " needs " + cellMeant(*argument.option) + ", X,Y,Z" };
        if (isOption(argument, jumpOption))
            return { "--jump needs " + std::string(jumpMeant) };
        // What is left here are the options that take a file: --output in either spelling, and
        // --notes. The complaint repeats the option as the user wrote it, so "-o" is not answered
        // with "--output".
        return { argument.written + " needs a file name" };
    }

    // A route needs its two cells and a jump; the route's options belong to
    // no other command.
    std::optional<BadArguments> checkRouteQuestion(const ToolOptions& options)
    {
        if (options.command != Command::Route) {
            // Names just the first stray option in this fixed order, whatever their order on the
            // line: with "map R --json --from 1,2,3" the complaint is about --from.
            const OptionName* given = options.from ? &fromOption
                : options.to                       ? &toOption
                : options.jump                     ? &jumpOption
                : options.refuel                   ? &refuelOption
                : options.json                     ? &jsonOption
                                                   : nullptr;
            if (given)
                return BadArguments { std::string(given->longName) + " belongs to the route command" };
            return std::nullopt;
        }
        // Once these three tests have passed, produceRoute can dereference the cells and the jump
        // without asking again.
        if (!options.from)
            return BadArguments { "route needs --from, " + std::string(cellMeant(fromOption)) };
        if (!options.to)
            return BadArguments { "route needs --to, " + std::string(cellMeant(toOption)) };
        if (!options.jump)
            return BadArguments { "route needs --jump, " + std::string(jumpMeant) };
        return std::nullopt;
    }

    // Fills `options` from the arguments after the command; returns the
    // complaint about the first bad one.
    std::optional<BadArguments> parseArguments(const std::vector<std::string>& arguments, ToolOptions& options)
    {
        using Kind = ProgramArgument::Kind;
        bool reportGiven = false;
        // Skips the command's own name, so the list must not be empty; runReportTool calls this
        // only after it has recognised a command there.
        const auto afterCommand = std::span(arguments).subspan(1);
        for (const ProgramArgument& argument : readProgramArguments(afterCommand, commandOptions)) {
            switch (argument.kind) {
            case Kind::Option:
                if (auto bad = apply(argument, options))
                    return bad;
                break;
            case Kind::MissingValue:
                return missingValue(argument);
            case Kind::UnknownOption:
                return BadArguments { "unknown option " + orvandel::quoted(argument.written) };
            case Kind::Operand:
                if (reportGiven)
                    return BadArguments { "more than one report given: " + orvandel::quoted(argument.written) };
                options.reportPath = argument.written;
                reportGiven = true;
                break;
            }
        }
        // The checks from here on wait until the whole line is read, because options may stand in
        // any order: "--reveal 1,2,3 --players" is as good as the reverse. The json and summary
        // commands hand on every run, which is why they take no --run.
        if (!reportGiven)
            return BadArguments { "no report given" };
        const bool oneRun = options.command == Command::Map || options.command == Command::Atlas
            || options.command == Command::Worlds || options.command == Command::Open || options.command == Command::Route;
        if (options.runGiven && !oneRun)
            return BadArguments { "--run belongs to the map, atlas, worlds, open and route commands" };
        const bool anAtlas = options.command == Command::Atlas || options.command == Command::Open;
        if (options.box && !anAtlas && options.command != Command::Worlds)
            return BadArguments { "--box belongs to the atlas, worlds and open commands" };
        if (options.playersCopy && !anAtlas && options.command != Command::Worlds)
            return BadArguments { "--players belongs to the atlas, worlds and open commands" };
        // Both conditions are needed: the worlds command has a players' copy too but reveals
        // nothing, and a full atlas already shows every system whole.
        if (!options.revealed.empty() && (!anAtlas || !options.playersCopy))
            return BadArguments { "--reveal belongs to the players' copy of an atlas (atlas or open with --players)" };
        if (options.notes && !anAtlas)
            return BadArguments { "--notes belongs to the atlas and open commands" };
        if (options.outputGiven && options.command == Command::Open)
            return BadArguments { "open writes the atlas into the cache folder; --output belongs to the other commands" };
        return checkRouteQuestion(options);
    }

    // Reads the report into the consumer; the refusal when it cannot be
    // opened or read. A run being written into the file is waited for, as
    // long as the batch tool waits for one; with --no-wait the finished runs
    // are read without it. What the reading has to say on the way goes to
    // `err`.
    std::optional<Refusal> readInto(const ToolOptions& options, ReportConsumer& consumer, std::ostream& err)
    {
        const std::string& path = options.reportPath;
        const bool fromStandardInput = path == standardStream;
        std::FILE* file = fromStandardInput ? stdin : std::fopen(path.c_str(), "rb");
        if (!file)
            return Refusal { failed, "cannot open " + orvandel::quoted(path) + ": " + std::strerror(errno) };
        // Standard input is not this function's to close, so the holder gets a null pointer for it
        // and then never calls fclose. A file opened here is closed on each way out.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(fromStandardInput ? nullptr : file, std::fclose);
        const std::string name = fromStandardInput ? "standard input" : path;
        const std::string shownName = fromStandardInput ? name : orvandel::quoted(path);
        ReadLockOptions lockOptions;
        lockOptions.wait = !options.noWait;
        // Called from within measureForReading, while the variables it refers to are still alive.
        // The line is flushed at once because the wait that follows may be long.
        lockOptions.onWait = [&] {
            err << toolName << "waiting for the run being written into " << shownName << " to be finished" << std::endl;
        };
        const ReadableReport readable = measureForReading(fileno(file), lockOptions);
        // With waiting allowed, a run still being written at this point means that the wait has
        // run out. With --no-wait the same state is no refusal and goes on to the reading of the
        // finished runs.
        if (readable.lock == ReportLock::BeingWritten && !options.noWait) {
            return Refusal { failed, "cannot read " + shownName + ": another program has been writing a run into it"
                                         + " for over " + waitLimitText(lockOptions.waitLimit)
                                         + "; --no-wait reads the runs finished before it" };
        }
        int runBeingWritten = 0;
        std::optional<ReportError> error;
        if (readable.lock == ReportLock::BeingWritten) {
            error = readFinishedRuns(fileno(file), *readable.length, name, consumer, runBeingWritten);
        } else if (readable.length) {
            // Nothing is read yet, so the file's own offset is where its report begins.
            const off_t start = std::max<off_t>(::lseek(fileno(file), 0, SEEK_CUR), 0);
            // Reads up to the measured length, so bytes appended later are left out. With an
            // offset of 200 and a length of 1000 the bytes 200 to 999 are read. Where lseek cannot
            // tell the offset it gives -1, which the line above turns into 0.
            FileRange finished(fileno(file), start, *readable.length);
            error = readReport(finished, name, consumer);
        } else {
            // Without a measured length the input is read in order until it ends, as a pipe has to
            // be.
            FileInput input(file);
            error = readReport(input, name, consumer);
        }
        if (error)
            return Refusal { failed, std::move(error->message) };
        // Only readFinishedRuns changes the number from 0, and it counts the first run as 1, so 0
        // surely means that no run was left out. The notice comes after the error check and is not
        // given for a report that failed.
        if (runBeingWritten != 0)
            err << toolName << "run " << runBeingWritten << " of " << shownName
                << " is still being written; the runs before it are read\n";
        return std::nullopt;
    }

    // Writes the refusal's message; returns its exit status.
    int refused(const Refusal& refusal, std::ostream& err)
    {
        err << toolName << refusal.message << '\n';
        return refusal.status;
    }

    // Reads the report through the selection of the chosen run and box; the
    // refusal when that fails.
    std::optional<Refusal> readChosenRun(const ToolOptions& options, RunSelection& selection, std::ostream& err)
    {
        // A failed reading is reported before the selection is asked, since a selection that saw
        // only part of the report could not say whether the chosen run exists.
        if (auto refusal = readInto(options, selection, err))
            return refusal;
        return selection.refusal();
    }

    std::string fileName(const std::string& path)
    {
        if (path == standardStream)
            return "standard input";
        // "reports/north/run.txt" gives "run.txt"; a path without a slash is returned as it is.
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    Disclosure disclosureFor(const ToolOptions& options)
    {
        return options.playersCopy ? Disclosure::PlayersCopy : Disclosure::Everything;
    }

    AtlasOptions atlasOptions(const ToolOptions& options)
    {
        // Built afresh from the same options on each call, so openAtlas names the cached file from
        // the very settings its page was made with. Notes that were not given become an empty set.
        return { disclosureFor(options), options.run, options.box, options.revealed, gzipBase64,
            options.notes.value_or(RefereeNotes {}) };
    }

    // The atlas of the chosen run, read and checked, or the refusal.
    std::variant<ReadyAtlas, Refusal> readChosenAtlas(const ToolOptions& options, std::ostream& err)
    {
        // The atlas code gets the reading as a function and supplies its own consumer, so locks,
        // waiting and standard input stay matters of readInto. The function refers to the options
        // and the error stream and must not outlive this call.
        const ReportReading reading = [&](ReportConsumer& consumer) { return readInto(options, consumer, err); };
        return readAtlas(reading, fileName(options.reportPath), atlasOptions(options));
    }

    int produceAtlas(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        const auto read = readChosenAtlas(options, err);
        if (const auto* refusal = std::get_if<Refusal>(&read))
            return refused(*refusal, err);
        std::get_if<ReadyAtlas>(&read)->writePage(out);
        return done;
    }

    int produceWorldTable(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        WorldTable table(disclosureFor(options));
        RunSelection selection(options.run, options.box, table);
        // The table is filled through the selection and written only after the reading has
        // succeeded, so a refused report leaves no rows on the output.
        if (const auto refusal = readChosenRun(options, selection, err))
            return refused(*refusal, err);
        table.writeCsv(out);
        return done;
    }

    // Writes the run's atlas into the cache folder, names the file on `out`
    // (as messages show names, so that it stays one line) and opens it in the
    // user's browser.
    int openAtlas(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        // The place is looked up before the report is read, so that a user without one need not
        // wait for the reading. The folder itself is opened only when the atlas is ready, and a
        // refused report never gets that far.
        const CacheFolderPlace place = atlasCacheFolder();
        if (!place.path) {
            err << toolName << place.problem << '\n';
            return failed;
        }
        const auto read = readChosenAtlas(options, err);
        if (const auto* refusal = std::get_if<Refusal>(&read))
            return refused(*refusal, err);
        const ReadyAtlas& atlas = *std::get_if<ReadyAtlas>(&read);
        const auto opened = openCacheFolder(*place.path);
        if (const auto* problem = std::get_if<std::string>(&opened)) {
            err << toolName << *problem << '\n';
            return failed;
        }
        const OpenCacheFolder& folder = *std::get_if<OpenCacheFolder>(&opened);
        // The run number comes from the atlas, because the options may say just "last", which
        // becomes a number only through the reading.
        const std::string name = cachedAtlasName(options.reportPath, atlas.runNumber(), atlasOptions(options));
        const std::string path = folder.path() + '/' + name;
        OutputFile output;
        const bool writing = output.open(folder.placeOf(name));
        if (writing)
            atlas.writePage(output.stream());
        // A file that could not be opened is never committed, and errorText then tells of the
        // opening. The page counts as written only after the commit, so the browser is not started
        // on an unfinished file.
        if (!writing || !output.commit()) {
            err << toolName << "cannot write " << orvandel::quoted(path) << ": " << output.errorText() << '\n';
            return failed;
        }
        // The path goes out before the browser is tried, and is flushed, so the user can still
        // open the page by hand when that fails.
        out << orvandel::escaped(path) << '\n' << std::flush;
        if (const auto problem = openWithDesktop(path)) {
            err << toolName << *problem << '\n';
            return failed;
        }
        return done;
    }

    int produceMap(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        SectorMap map;
        // No box is passed, because parseArguments has already refused --box for a map.
        RunSelection selection(options.run, std::nullopt, map);
        if (const auto refusal = readChosenRun(options, selection, err))
            return refused(*refusal, err);
        map.writeSvg(out);
        return done;
    }

    // How a command ended: its exit status, and whether what it wrote is its
    // answer, to be kept (a route that does not exist is an answer too).
    struct Outcome {
        int status = done;
        bool answered = true;
    };

    Outcome outcomeOf(int status)
    {
        // Right for the commands whose only success is status 0. A route uses its own Outcome, as
        // it can end with status 1 and still have an answer.
        return { status, status == done };
    }

    // The run's route between the two systems asked for, or why there is
    // none.
    Outcome produceRoute(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        RouteSystems systems;
        RunSelection selection(options.run, std::nullopt, systems);
        if (const auto refusal = readChosenRun(options, selection, err))
            return outcomeOf(refused(*refusal, err));
        const RouteQuestion question { *options.from, *options.to, { *options.jump, options.refuel }, options.json };
        // The extent is asked of the selection after the reading, when the chosen run has gone
        // through it.
        const auto answer = answerRoute(systems, selection.extent(), question, out);
        if (const auto* refusal = std::get_if<Refusal>(&answer))
            return outcomeOf(refused(*refusal, err));
        // A route that does not exist gives status 1 but counts as answered. With "--json -o FILE"
        // the file is therefore committed and says that there is none, while the exit status lets
        // a script tell the difference.
        return { *std::get_if<RouteFound>(&answer) == RouteFound::Found ? done : noRoute, true };
    }

    // Reads the report and writes what the command makes of it to `out`.
    Outcome produce(const ToolOptions& options, std::ostream& out, std::ostream& err)
    {
        switch (options.command) {
        case Command::Json: {
            // This consumer and the summary hold the output stream while the report is being read,
            // so some of their text may be out before a refusal. On standard output it stays
            // there; in a named file it is dropped, because runParsed does not commit.
            JsonExport json(out);
            const auto refusal = readInto(options, json, err);
            return outcomeOf(refusal ? refused(*refusal, err) : done);
        }
        case Command::Summary: {
            SectorSummary summary(out);
            const auto refusal = readInto(options, summary, err);
            return outcomeOf(refusal ? refused(*refusal, err) : done);
        }
        case Command::Map:
            return outcomeOf(produceMap(options, out, err));
        case Command::Atlas:
            return outcomeOf(produceAtlas(options, out, err));
        case Command::Worlds:
            return outcomeOf(produceWorldTable(options, out, err));
        case Command::Open:
            return outcomeOf(openAtlas(options, out, err));
        case Command::Route:
            return produceRoute(options, out, err);
        }
        // Each command returns above; this serves a value outside the enumeration.
        return outcomeOf(failed);
    }

    // Writes the text asked for (usage, version); one that cannot be
    // written is a failure.
    int printed(const std::string& text, std::ostream& out, std::ostream& err)
    {
        out << text << std::flush;
        // Tested after the flush, because a full disk or a closed pipe may show only when the
        // buffered text is really written.
        if (out)
            return 0;
        err << toolName << "cannot write to standard output\n";
        return 1;
    }

    // Says what is wrong with the arguments, or reads the report and writes
    // what the command makes of it; returns the exit status.
    int runParsed(const ToolOptions& options, const std::optional<BadArguments>& bad, std::ostream& out, std::ostream& err)
    {
        if (bad) {
            err << toolName << bad->message << " (see orvandel-report --help)\n";
            return 2;
        }

        // Has to come before the output is opened, so that the report is not replaced by what is
        // made from it. The report may also be standard input redirected from the same file, and
        // the message then says so.
        if (const auto input = inputOverwrittenBy(options.outputPath, { options.reportPath })) {
            err << toolName << "the output file " << orvandel::quoted(options.outputPath) << " is the report being read"
                << (*input == standardStream ? " (on standard input)" : "") << '\n';
            return 2;
        }
        if (options.outputPath == standardStream) {
            const Outcome outcome = produce(options, out, err);
            out.flush();
            // Output trouble is reported only for an answer. After a refusal the reason is already
            // on the error stream, and a second message would hide it from whoever reads just the
            // last line.
            if (outcome.answered && !out) {
                err << toolName << "cannot write to standard output\n";
                return failed;
            }
            return outcome.status;
        }
        OutputFile output;
        if (!output.open(options.outputPath)) {
            err << toolName << "cannot write " << orvandel::quoted(options.outputPath) << ": " << output.errorText() << '\n';
            return 1;
        }
        const Outcome outcome = produce(options, output.stream(), err);
        // Leaving without a commit drops what was written, so a file that already has this name
        // keeps its old content.
        if (!outcome.answered)
            return outcome.status;
        if (!output.commit()) {
            err << toolName << "cannot write " << orvandel::quoted(options.outputPath) << ": " << output.errorText() << '\n';
            return 1;
        }
        return outcome.status;
    }

} // namespace

// The waiting time is put in from the constant that the lock uses. Other limits, such as the jump
// of 1 to 6, are plain text here and have to be changed together with the code that checks them.
std::string reportToolUsage()
{
    return "Usage: orvandel-report COMMAND REPORT [options]\n"
           "Reads a report that Orvandel wrote (the window or orvandel-cli); REPORT \"-\" is standard input.\n"
           "\n"
           "  json REPORT [-o FILE]               JSON Lines: one object per run, then one per occupied cell\n"
           "  map REPORT [-o FILE.svg] [--run N|last]\n"
           "                                      SVG map of one run's sector seen from above (run 1 by default)\n"
           "  summary REPORT [-o FILE]            a table per run: cells, systems, stars, planets, worlds, life\n"
           "  atlas REPORT [-o FILE.html] [--run N|last] [--players [--reveal CELLS]]\n"
           "               [--box X1-X2,Y1-Y2,Z1-Z2] [--notes FILE]\n"
           "                                      one HTML page to browse, search and print a run's sector\n"
           "  worlds REPORT [-o FILE.csv] [--run N|last] [--players] [--box X1-X2,Y1-Y2,Z1-Z2]\n"
           "                                      CSV table of a run's worlds, one row per world\n"
           "  open REPORT [--run N|last] [--players [--reveal CELLS]] [--box X1-X2,Y1-Y2,Z1-Z2]\n"
           "              [--notes FILE]\n"
           "                                      writes the run's atlas into ~/.cache/orvandel (or\n"
           "                                      $XDG_CACHE_HOME/orvandel) and opens it in the browser\n"
           "  route REPORT --from X,Y,Z --to X,Y,Z --jump N [--refuel] [--run N|last] [--json] [-o FILE]\n"
           "                                      the route of fewest jumps, each of at most N parsecs,\n"
           "                                      between two star systems of a run, through star systems\n"
           "                                      only (of equal jumps the shortest); a line per stop\n"
           "\n"
           "  -o, --output FILE   write to FILE (replaced only when everything is written); \"-\" is standard output\n"
           "      --run N|last    the run to take, counted from 1, or the last (map, atlas, worlds, open,\n"
           "                      route)\n"
           "      --box X1-X2,Y1-Y2,Z1-Z2\n"
           "                      only the cells in this block (atlas, worlds, open)\n"
           "      --players       the players' copy: stars, orbits, worlds' physical data, air,\n"
           "                      climate and starport; no life, natives or other secrets (atlas, worlds,\n"
           "                      open)\n"
           "      --reveal CELLS  in the players' copy of an atlas, these systems whole, secrets and all:\n"
           "                      X,Y,Z;X,Y,Z (cells parted by \";\", blanks or line breaks), or @FILE\n"
           "                      for the cells written in FILE (a regular file of at most 1 MiB)\n"
           "      --notes FILE    the referee's notes, as the atlas saves them, in the atlas: names,\n"
           "                      notes and tags of its star systems; the players' copy gets only the\n"
           "                      names and the notes marked for the players (atlas, open). A file\n"
           "                      larger than 4 MiB, not JSON, of another shape or naming a cell\n"
           "                      without a star system of the run is refused\n"
           "      --from X,Y,Z, --to X,Y,Z\n"
           "                      the route's first and last system (route)\n"
           "      --jump N        the ship's jump in parsecs, 1 to 6 (route)\n"
           "      --refuel        stop only where a ship can refuel: a gas giant, or a starport with\n"
           "                      facilities (route; the start and the destination may be any system)\n"
           "      --json          the route, or that there is none, as one JSON object (route)\n"
           "      --no-wait       while a run is being written into REPORT, read the runs before it\n"
           "                      at once instead of waiting (up to "
        + waitLimitText(reportLockWaitLimit) + ") for it to finish\n"
           "  -h, --help          this text\n"
           "      --version       the version\n"
           "Options may stand before or after REPORT. A value may also follow its option after \"=\"\n"
           "(--output=FILE, --run=last) or at once after -o (-oFILE); \"--\" ends the options.\n"
           "\n"
           "Exit status: 0 done; 1 the report cannot be read or is not understood, a run is still being\n"
           "written into it after the wait, the output cannot be written, the cache folder is another\n"
           "user's or others may write it, xdg-open fails, or no route exists; 2 bad arguments (also a\n"
           "run the report does not hold, a box outside the sector, a sector too large for one atlas,\n"
           "a cell to reveal that holds no star system of the atlas, a file of cells to reveal that\n"
           "cannot be read, a notes file that cannot be read or used, or a route's cell that holds no\n"
           "star system of the run).\n";
}

int runReportTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, MessagesSeen messages)
{
    // Help and version count only as the first argument, in place of a command. Behind a command
    // they are looked up among the command's options, where they do not stand.
    if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help"))
        return printed(reportToolUsage(), out, err);
    if (!arguments.empty() && arguments[0] == "--version")
        return printed(std::string("orvandel-report ") + programVersion + "\n", out, err);
    ToolOptions options;
    const auto command = arguments.empty() ? std::nullopt : commandNamed(arguments[0]);
    std::optional<BadArguments> bad;
    if (!command)
        bad = BadArguments { arguments.empty() ? "no command given" : "unknown command " + orvandel::quoted(arguments[0]) };
    else {
        options.command = *command;
        bad = parseArguments(arguments, options);
    }
    // A missing or unknown command compares as different from Open, so its complaint takes this
    // plain way even without a terminal.
    if (messages == MessagesSeen::OnATerminal || command != Command::Open)
        return runParsed(options, bad, out, err);
    // Started without a terminal: what goes to standard error goes there as
    // ever, and its last line, the refusal or failure, is shown again where
    // the person sees it.
    LastLineKept kept(*err.rdbuf());
    // Declared after the buffer it writes to, so it is destroyed first. The caller's stream keeps
    // its own buffer and needs no restoring.
    std::ostream copied(&kept);
    // The flags include the one that flushes after every output, which standard error has set;
    // without it messages could linger in the target's buffer.
    copied.flags(err.flags());
    const int status = runParsed(options, bad, out, copied);
    // The kept line is the last one that ended with a line feed. A failure message must therefore
    // end with one and come last, or an earlier line would be shown in its place.
    if (status != done)
        showFailureWithoutTerminal(options.reportPath, kept.lastLine());
    return status;
}

} // namespace orvandel::reader
