/*
 * Drives a ReportWriter over a sink in memory and checks when text reaches it: fragments and lines
 * gather in the writer until flush hands them over and tells whether that worked.
 */
#include "core/report_writer.h"
#include "support/memory_sink.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using testing::MemorySink;

TEST(ReportWriter, JoinsFragmentsAndEndsLinesWithCrLf)
{
    MemorySink sink;
    ReportWriter writer(sink);
    writer.writeFragment("first ");
    writer.writeFragment("second ", "and more ");
    writer.writeLine("third");
    writer.writeLine();
    writer.writeLine("a", "b", std::string("c"));
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(sink.text, "first second and more third\r\n\r\nabc\r\n");
}

TEST(ReportWriter, BuffersInsteadOfWritingEachFragment)
{
    MemorySink sink;
    ReportWriter writer(sink);
    // Each line is 30 characters plus CR LF, so 32,000 bytes must gather without a write.
    for (int i = 0; i < 1000; ++i)
        writer.writeLine("   Distance from star: 0.4 AU.");
    EXPECT_EQ(sink.writeCalls, 0);
    writer.flush();
    EXPECT_EQ(sink.writeCalls, 1);
}

TEST(ReportWriter, RemembersTheFirstFailureAndDropsLaterWrites)
{
    MemorySink sink(10);
    ReportWriter writer(sink);
    writer.writeLine("more than ten bytes");
    EXPECT_FALSE(writer.flush());
    EXPECT_TRUE(writer.failed());
    writer.writeLine("later");
    // The failure sticks: this flush fails without calling the sink, so writeCalls stays at 1.
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(sink.writeCalls, 1);
    EXPECT_EQ(writer.errorText(), "No space left on device");
}

} // namespace
} // namespace orvandel
