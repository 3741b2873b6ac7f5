// Replays every input the fuzzers once found breaking a property, and the
// starting corpus, through the same checks (a broken check aborts the test).
#include "fuzz/fuzz_checks.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvandel {
namespace {

using Check = void (*)(const std::uint8_t*, std::size_t);

void replayAll(const std::string& target, Check check)
{
    const std::filesystem::path root(ORVANDEL_FUZZ_REGRESSIONS);
    int replayed = 0;
    for (const auto& folder : { root / target, root.parent_path() / "corpus" / target }) {
        if (!std::filesystem::exists(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string input = testing::readFile(entry.path().string());
            check(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no inputs for " << target;
}

TEST(FuzzRegressions, NumberParse) { replayAll("number_parse", fuzz::checkNumberParse); }

TEST(FuzzRegressions, CliOptions) { replayAll("cli_options", fuzz::checkCliOptions); }

TEST(FuzzRegressions, ReportReader) { replayAll("report_reader", fuzz::checkReportReader); }

} // namespace
} // namespace orvandel
