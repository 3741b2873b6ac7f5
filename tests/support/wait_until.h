#pragma once

#include "support/temp_dir.h"

#include <chrono>
#include <string>
#include <thread>

namespace orvandel::testing {

// How long a test waits for what a child process or the window is to do. A
// loaded machine running the sanitizer build can take many seconds over a
// step that takes milliseconds alone; the deadline only bounds a failure, a
// passing test never waits it out.
inline constexpr std::chrono::seconds eventDeadline { 120 };

// What "at once" means on a loaded machine: far longer than a prompt refusal
// takes there, far shorter than the 30 seconds a run waits for a busy file
// before it gives up.
inline constexpr std::chrono::seconds atOnce { 10 };

// Looks again and again until `happened` holds or the event deadline has
// passed; true when it held. The test then asserts what it needs, so a
// failure tells what was found instead of a timeout.
template <typename Happened>
bool waitUntil(Happened happened)
{
    const auto end = std::chrono::steady_clock::now() + eventDeadline;
    while (!happened()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Waits until a running program has said a whole line into the file its
// standard error goes to, and gives all it has said.
inline std::string waitForALine(const std::string& errorFile)
{
    waitUntil([&] { return readFile(errorFile).ends_with("\n"); });
    return readFile(errorFile);
}

} // namespace orvandel::testing
