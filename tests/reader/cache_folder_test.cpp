// The names open gives the atlases it keeps in the cache folder.
#include "reader/tool/cache_folder.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace orvandel::reader {
namespace {

    // The name's readable start, without the hash and the run.
    std::string startOf(const std::string& name)
    {
        std::smatch parts;
        const std::regex form("(.*)-[0-9a-f]{8}-run-([0-9]+)\\.html");
        return std::regex_match(name, parts, form) ? parts[1].str() : "not of the form: " + name;
    }

    TEST(CachedAtlasName, KeepsAReadableStartOfTheNameCutBetweenCharacters)
    {
        const std::string umlauts = [] {
            std::string text;
            for (int i = 0; i < 60; ++i)
                text += "\u00fc";
            return text;
        }();
        const std::pair<std::string, std::string> cases[] = {
            { "campaign/sector-001.txt", "sector-001" },
            { "notes.text", "notes.text" },
            { ".txt", ".txt" },
            { std::string(300, 'n') + ".txt", std::string(100, 'n') },
            // 100 bytes would end inside the 50th two-byte character.
            { "a" + umlauts + ".txt", "a" + umlauts.substr(0, 98) },
            { "odd\x1b[2J\u202e\n.txt", "odd\\x1b[2J\\u202e\\n" },
        };
        for (const auto& [path, start] : cases)
            EXPECT_EQ(startOf(cachedAtlasName(path, 2)), start) << path;
        // Standard input is named so, with a hash when it is a file (as it
        // may be where the tests run).
        const std::string standardInput = cachedAtlasName("-", 3);
        EXPECT_TRUE(standardInput.starts_with("standard-input") && standardInput.ends_with("-run-3.html"))
            << standardInput;
        EXPECT_TRUE(cachedAtlasName("x.txt", 2147483647).ends_with("-run-2147483647.html"));
    }

    // The hash tells reports of one name apart by their folder, and a report
    // named in two ways is one report.
    TEST(CachedAtlasName, OneReportOneNameTwoReportsTwoNames)
    {
        testing::TempDir dir;
        std::filesystem::create_directories(dir.path() / "a" / "sub");
        std::filesystem::create_directories(dir.path() / "b");
        testing::writeFile(dir.file("a/r.txt"), "");
        testing::writeFile(dir.file("b/r.txt"), "");
        const std::string name = cachedAtlasName(dir.file("a/r.txt"), 1);
        EXPECT_EQ(cachedAtlasName(dir.file("a/sub/../r.txt"), 1), name);
        EXPECT_EQ(cachedAtlasName(dir.file("a/./r.txt"), 1), name);
        EXPECT_NE(cachedAtlasName(dir.file("b/r.txt"), 1), name);
        EXPECT_NE(cachedAtlasName(dir.file("a/r.txt"), 2), name);
    }

    // Each copy of a run keeps a file of its own: the box and the players'
    // copy, with the set of systems it reveals, are in the name, which stays
    // short whatever they add.
    TEST(CachedAtlasName, EachCopyOfARunHasANameOfItsOwn)
    {
        const Box box { { 1, 1, 1 }, { 100, 100, 100 } };
        AtlasOptions boxed;
        boxed.box = box;
        AtlasOptions players;
        players.disclosure = Disclosure::PlayersCopy;
        AtlasOptions revealing = players;
        revealing.revealed = { { 2, 2, 3 }, { 1, 1, 1 } };
        AtlasOptions revealingAgain = players;
        revealingAgain.revealed = { { 1, 1, 1 }, { 2, 2, 3 }, { 1, 1, 1 } };
        AtlasOptions revealingOther = players;
        revealingOther.revealed = { { 1, 1, 1 } };
        AtlasOptions everything = revealing;
        everything.box = box;

        const std::string report = "camp/sector-001.txt";
        const std::string whole = cachedAtlasName(report, 1);
        EXPECT_EQ(cachedAtlasName(report, 1, AtlasOptions {}), whole);
        EXPECT_TRUE(cachedAtlasName(report, 1, boxed).ends_with("-run-1-box-1-100,1-100,1-100.html"));
        EXPECT_TRUE(cachedAtlasName(report, 1, players).ends_with("-run-1-players.html"));
        EXPECT_EQ(cachedAtlasName(report, 1, revealingAgain), cachedAtlasName(report, 1, revealing));
        const std::set<std::string> names { whole, cachedAtlasName(report, 1, boxed), cachedAtlasName(report, 1, players),
            cachedAtlasName(report, 1, revealing), cachedAtlasName(report, 1, revealingOther),
            cachedAtlasName(report, 1, everything), cachedNoticeName(report) };
        EXPECT_EQ(names.size(), 7u);
        for (const std::string& name : names)
            EXPECT_TRUE(name.starts_with("sector-001-")) << name;

        const std::string longest = cachedAtlasName(std::string(250, 'n') + ".txt", 2147483647, everything);
        EXPECT_EQ(longest.size(), 129u) << longest;
        EXPECT_TRUE(longest.starts_with(std::string(40, 'n'))) << longest;
        EXPECT_TRUE(cachedNoticeName("-").starts_with("standard-input"));
        EXPECT_FALSE(cachedNoticeName("").empty());
    }

} // namespace
} // namespace orvandel::reader
