#pragma once

#include "core/generator_state.h"
#include "memory_sink.h"
#include "scripted_dice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvandel::testing {

// Runs generator stages on scripted dice and collects what they write.
//
//   StageHarness h({3, 4, 5});
//   h.state.star.spectralClass = SpectralClass::K;
//   classifyStar(h.state);
//   EXPECT_EQ(h.lines(), (Lines{" ...", "..."}));
//   h.expectAllDiceUsed();
struct StageHarness {
    explicit StageHarness(std::initializer_list<int> faces = {}) : dice(faces) {}

    RunSettings settings;
    ScriptedDice dice;
    Dice roller { dice };
    MemorySink sink;
    ReportWriter writer { sink };
    GeneratorState state { settings, roller, writer };

    // Everything written so far, CR LF line ends included.
    std::string text()
    {
        writer.flush();
        return sink.text;
    }

    // The complete lines written so far, without their CR LF; an open
    // fragment at the end comes last as it stands.
    std::vector<std::string> lines()
    {
        const std::string all = text();
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < all.size()) {
            const std::size_t end = all.find("\r\n", start);
            if (end == std::string::npos) {
                result.push_back(all.substr(start));
                break;
            }
            result.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        return result;
    }

    void expectAllDiceUsed() const
    {
        EXPECT_EQ(dice.remaining(), 0u) << "the stage left scripted dice unrolled";
    }
};

using Lines = std::vector<std::string>;

} // namespace orvandel::testing
