#pragma once

#include <functional>
#include <string>

namespace orvandel {

// A local calendar date and time of day, to whole seconds.
struct LocalDateTime {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
};

// Where a run reads the time of its header; tests set a fixed one.
using Clock = std::function<LocalDateTime()>;

// The machine's local date and time now.
LocalDateTime currentLocalDateTime();

// "3/5/2002 9:07:44 PM"; exactly midnight gives the date alone.
std::string dateTimeText(const LocalDateTime& when);

} // namespace orvandel
