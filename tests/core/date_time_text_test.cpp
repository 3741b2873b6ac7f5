/*
 * Checks that dateTimeText writes month, day and hour without leading zeros on a twelve-hour
 * clock, and leaves the time out at exact midnight.
 */
#include "core/date_time_text.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

TEST(DateTimeText, UsesUnitedStatesForms)
{
    EXPECT_EQ(dateTimeText({ 2002, 3, 5, 21, 7, 44 }), "3/5/2002 9:07:44 PM");
    // Hour 0 reads as 12 AM; the single second keeps the time from being left out.
    EXPECT_EQ(dateTimeText({ 2026, 12, 16, 0, 0, 1 }), "12/16/2026 12:00:01 AM");
    EXPECT_EQ(dateTimeText({ 2026, 12, 16, 12, 30, 0 }), "12/16/2026 12:30:00 PM");
    EXPECT_EQ(dateTimeText({ 2026, 1, 2, 11, 59, 59 }), "1/2/2026 11:59:59 AM");
}

TEST(DateTimeText, MidnightGivesTheDateAlone)
{
    EXPECT_EQ(dateTimeText({ 2026, 12, 16, 0, 0, 0 }), "12/16/2026");
}

} // namespace
} // namespace orvandel
