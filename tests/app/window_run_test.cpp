/*
 * Drives the window through whole runs by its controls and compares the file it leaves with what
 * executeRun writes for the same settings and an equally seeded Dice. Option tests instead pass
 * the window's request through prepareRun without pressing the run button. Refused and failed runs
 * must show one message, restore the pointer and leave earlier files alone. The fixture's fixed
 * clock, recorded boxes and fresh folder make the results repeatable; the last test stands apart
 * and checks the clock seed.
 */
#include "app/clock_seed.h"
#include "run/run_sequence.h"
#include "support/file_size_limit.h"
#include "window_fixture.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>

namespace orvandel::testing {
namespace {

using WindowRun = WindowTest;

// What the generator library itself appends for these settings, continuing
// the given dice: the window must write exactly this.
std::string libraryReport(RunSettings settings, Dice& dice, const TempDir& folder, int runs = 1)
{
    // A file of its own keeps this output apart from the window's report in the same folder.
    // Several runs append to it, as several clicks do to the window's file.
    settings.outputFileName = folder.file("library-report.txt");
    for (int run = 0; run < runs; ++run)
        EXPECT_EQ(executeRun(settings, dice, [] { return fixedTime; }).outcome, RunOutcome::Done);
    return readFile(settings.outputFileName);
}

// The settings expected from an untouched window. The output file name is left out because
// libraryReport sets its own.
RunSettings defaultSettings()
{
    RunSettings settings;
    settings.sectorLength = settings.sectorWidth = settings.sectorHeight = 10;
    settings.habitableFrequency = 0;
    settings.regionType = RegionType::SpiralArm;
    settings.includeScienceFantasy = true;
    settings.campaignTechLevel = 10;
    return settings;
}

TEST_F(WindowRun, ADefaultClickWritesATenParsecSpiralArmSector)
{
    // The click is delivered synchronously, so the run is over and its message recorded when this
    // returns.
    click("cmdGo");

    // The fixture gives the window the same seed, so both sides draw the same rolls as long as
    // they roll in the same order.
    Dice dice(seed);
    const std::string written = report();
    EXPECT_EQ(written, libraryReport(defaultSettings(), dice, folder));
    EXPECT_EQ(written.rfind(fixedHeader, 0), 0u);
    EXPECT_TRUE(written.ends_with("\r\n-----\r\n"));

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Generated");
    EXPECT_EQ(boxes.shown[0].text, "Generated!");
    // The fixture's clock notes the pointer's shape when the run reads the time, which is how a
    // state inside the run can be checked afterwards.
    EXPECT_TRUE(busyDuringRun) << "the busy pointer shows while the report is written";
    EXPECT_FALSE(boxes.shown[0].pointerBusy) << "the normal pointer is back before the message";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowRun, SuccessiveRunsContinueOneSequenceOfDice)
{
    click("cmdGo");
    click("cmdGo");

    // One Dice serves both library runs. A window that seeded its dice anew at each click would
    // write the first sector twice and fail here.
    Dice dice(seed);
    EXPECT_EQ(report(), libraryReport(defaultSettings(), dice, folder, 2));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(WindowRun, RunsWithWhatTheWindowShowsAtTheClick)
{
    setText("txtLength", "4.5");
    setText("txtWidth", "abc");
    setText("txtHeight", "250");
    click("optFrequency2");
    click("optCore");
    click("chkScienceFantasy");
    setText("txtTechLevel", "7");
    setText("txtFileName", "my sector.txt");
    click("cmdGo");

    RunSettings expected;
    // The typed sizes become whole numbers from 1 to 100: 4.5 loses its fraction and gives 4, abc
    // is no number and gives 1, and 250 is held at 100.
    expected.sectorLength = 4;
    expected.sectorWidth = 1;
    expected.sectorHeight = 100;
    expected.habitableFrequency = 2;
    expected.regionType = RegionType::GalacticCore;
    // The box starts out checked, so the single click above switched science fantasy off.
    expected.includeScienceFantasy = false;
    expected.campaignTechLevel = 7;
    Dice dice(seed);
    EXPECT_EQ(report("my sector.txt"), libraryReport(expected, dice, folder));
    EXPECT_FALSE(std::filesystem::exists(folder.file("sector-001.txt")));
    // A run changes none of the window's inputs.
    EXPECT_EQ(control<QLineEdit>("txtWidth")->text(), "abc");
}

TEST_F(WindowRun, MapsEachFrequencyOptionToItsHabitableFrequency)
{
    const struct {
        const char* option;
        std::int32_t frequency;
    } cases[] = {
        { "optFrequency1", 3 },  { "optFrequency2", 2 },  { "optFrequency3", 1 },  { "optFrequency4", 0 },
        { "optFrequency5", -1 }, { "optFrequency6", -2 }, { "optFrequency7", -3 },
    };
    // Checked both in the window's request and after prepareRun, so a changed sign or a clamp in
    // either step shows up. The options count downwards, from 3 for the first to -3 for the
    // seventh.
    for (const auto& [option, frequency] : cases) {
        click(option);
        EXPECT_EQ(window.runRequest().habitableFrequency, frequency) << option;
        const auto prepared = prepareRun(window.runRequest());
        ASSERT_TRUE(std::holds_alternative<RunSettings>(prepared));
        EXPECT_EQ(std::get<RunSettings>(prepared).habitableFrequency, frequency) << option;
    }
}

// "Rare (-3)" is never asked itself: with none of the other six selected the
// worlds are rare.
TEST_F(WindowRun, TakesRareWorldsWhenNoOtherFrequencyIsSelected)
{
    // An exclusive group does not let its checked button be unchecked, so that rule is lifted
    // first. Unchecking the default option then leaves none selected.
    window.findChild<QButtonGroup*>("frequencyGroup")->setExclusive(false);
    control<QRadioButton>("optFrequency4")->setChecked(false);
    EXPECT_EQ(window.runRequest().habitableFrequency, -3);
}

TEST_F(WindowRun, MapsEachRegionOptionToItsRegionType)
{
    const struct {
        const char* option;
        RegionType region;
    } cases[] = {
        { "optCluster", RegionType::GlobularCluster },
        { "optCore", RegionType::GalacticCore },
        { "optSpiral", RegionType::SpiralArm },
    };
    for (const auto& [option, region] : cases) {
        click(option);
        const auto prepared = prepareRun(window.runRequest());
        ASSERT_TRUE(std::holds_alternative<RunSettings>(prepared));
        EXPECT_EQ(std::get<RunSettings>(prepared).regionType, region) << option;
    }
}

// A refused run tells why and leaves the pointer and every file alone: the
// report that was there keeps its text and no other file appears.
TEST_F(WindowRun, RefusesAnEmptyFileNameOrATechLevelThatIsNoNumber)
{
    // The second case has both inputs wrong and expects only the file name message, which fixes
    // the order of the two checks.
    const struct {
        const char* fileName;
        const char* techLevel;
        const char* title;
        const char* text;
    } cases[] = {
        { "", "10", "No FileName", "Please enter a filename." },
        { "", "x", "No FileName", "Please enter a filename." },
        { "sector-001.txt", "x", "Invalid Tech Level", "Please enter a number for the campaign's tech level." },
        { "sector-001.txt", "", "Invalid Tech Level", "Please enter a number for the campaign's tech level." },
    };
    const std::string earlier = "-----\r\nan earlier run\r\n-----\r\n";
    writeFile(folder.file("sector-001.txt"), earlier);
    for (const auto& [fileName, techLevel, title, text] : cases) {
        // Emptied for each case, so that the count of one below belongs to this click alone.
        boxes.shown.clear();
        setText("txtFileName", fileName);
        setText("txtTechLevel", techLevel);
        click("cmdGo");
        ASSERT_EQ(boxes.shown.size(), 1u) << fileName << "|" << techLevel;
        EXPECT_EQ(boxes.shown[0].title, title);
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_FALSE(boxes.shown[0].pointerBusy);
    }
    EXPECT_EQ(clockReadings, 0) << "no run header was begun";
    EXPECT_EQ(report(), earlier);
    // Counts the folder's entries; the one allowed is the earlier report written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(WindowRun, TellsWhenTheReportCannotBeOpenedAndStaysUsable)
{
    std::filesystem::create_directory(folder.path() / "a folder");
    const struct {
        const char* fileName;
        int reason;
    } cases[] = {
        { "no such folder/sector.txt", ENOENT },
        { "a folder", EISDIR },
    };
    // The system's reason is part of the expected text. It is taken from strerror, so the test
    // holds in whatever language the system words it.
    for (const auto& [fileName, reason] : cases) {
        boxes.shown.clear();
        setText("txtFileName", fileName);
        click("cmdGo");
        ASSERT_EQ(boxes.shown.size(), 1u) << fileName;
        EXPECT_EQ(boxes.shown[0].title, "Cannot Write Report");
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Cannot open the output file \"%1\": %2")
                                           .arg(QString::fromLatin1(fileName), QString::fromLocal8Bit(std::strerror(reason))));
        EXPECT_FALSE(boxes.shown[0].pointerBusy);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "a folder"));
    // The one entry is the folder made above: neither failed open left a file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // After two failures the same window completes a normal run, so nothing from them lingers.
    boxes.shown.clear();
    setText("txtFileName", "sector-001.txt");
    click("cmdGo");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Generated!");
    EXPECT_EQ(report().rfind(fixedHeader, 0), 0u);
}

TEST_F(WindowRun, TellsWhenTheReportCannotBeWrittenAndNotThatItWasGenerated)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "needs /dev/full, a device on which every write fails";
    setText("txtFileName", "/dev/full");
    // Opening this device succeeds and writing to it fails with ENOSPC, so the run gets past the
    // open and fails later than in the test above.
    click("cmdGo");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Cannot Write Report");
    // A device is no file that could be cut back: no claim is made about it.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Could not write to \"/dev/full\": %1.")
                                       .arg(QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_FALSE(boxes.shown[0].pointerBusy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A pipe that no program reads would hold the window in its click for good.
TEST_F(WindowRun, APipeThatNoProgramReadsIsRefusedAtOnceAndTheWindowStaysUsable)
{
    // Opening a pipe for writing normally blocks until a reader opens it, and here none ever does.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    setText("txtFileName", "pipe");
    const auto started = std::chrono::steady_clock::now();
    click("cmdGo");
    EXPECT_LT(std::chrono::steady_clock::now() - started, atOnce);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Cannot Write Report");
    EXPECT_EQ(boxes.shown[0].text, "Cannot open the output file \"pipe\": it is a pipe that no program is reading");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

// The limit of `ulimit -f`: the window is not killed by it, it tells it.
TEST_F(WindowRun, AFileSizeLimitFailsTheRunAndLeavesTheFileAsItWas)
{
    const std::string earlier = "-----\r\nTolvane: Orvandel\r\nan earlier run\r\n-----\r\n";
    writeFile(folder.file("sector-001.txt"), earlier);
    {
        // The limit leaves 1000 bytes beyond the earlier text, so the run can begin to append but
        // cannot finish. The block ends the limit before the results are checked.
        const FileSizeLimit limit(earlier.size() + 1000);
        click("cmdGo");
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Cannot Write Report");
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Could not write to \"sector-001.txt\": %1. The file is as it was before this run.")
                                       .arg(QString::fromLocal8Bit(std::strerror(EFBIG))));
    // Whatever part of the new report reached the file has to be gone again, down to the last
    // byte.
    EXPECT_EQ(report(), earlier);
}

TEST(ClockSeed, IsTheClocksNanosecondsSinceTheEpoch)
{
    const auto nanoseconds = [] {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
    };
    // Readings on both sides bracket the seed, so no exact time is needed. The bounds are
    // inclusive because a coarse clock may give the same value twice.
    const std::uint64_t before = nanoseconds();
    const std::uint64_t seed = seedFromClock();
    const std::uint64_t after = nanoseconds();
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
}

} // namespace
} // namespace orvandel::testing
