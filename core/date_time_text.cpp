/*
 * Reads the machine's local time into plain calendar fields and writes such fields as
 * month/day/year text with a 12-hour clock.
 */
#include "core/date_time_text.h"

#include <cstdio>
#include <ctime>

namespace orvandel {

LocalDateTime currentLocalDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 102 and 2 become 2002 and 3.
    return LocalDateTime { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                           local.tm_hour, local.tm_min, local.tm_sec };
}

std::string dateTimeText(const LocalDateTime& when)
{
    char text[64];
    int length = std::snprintf(text, sizeof text, "%d/%d/%d", when.month, when.day, when.year);
    if (when.hour != 0 || when.minute != 0 || when.second != 0) {
        // Hours 0 and 12 both show as 12, and 21 shows as 9.
        const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                                " %d:%02d:%02d %s", hour12, when.minute, when.second,
                                when.hour < 12 ? "AM" : "PM");
    }
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace orvandel
