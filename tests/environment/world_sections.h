/*
 * Parses a finished report with a single forward cursor, next_, into the lines the object owns.
 * check walks the report from the top and hands each atmosphere line to readWorld, which consumes
 * that world's lines through take, takeOneOf and takeGas. Each reader returns false once a failure
 * is recorded, and that false travels up until check stops and returns the counts so far. Callers
 * therefore judge order by the recorded failures and use the counts only to see that enough worlds
 * of each sort appeared.
 */
#pragma once

#include "words/environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::testing {

// Reads the environment and life lines of every world in a report, from its
// atmosphere to its organics, and checks that they come in the order of the
// world stages: atmosphere, gases, climate, biosphere, (natives and
// facilities on an intelligent world), terrain, surface water, humidity,
// minerals. The first line out of place is reported as a test failure.
class WorldSections {
public:
    explicit WorldSections(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // A world enters withAir or withoutAir only after its organics line is read, while intelligent
    // rises as soon as the biosphere is known. After a failure, intelligent may thus include a
    // world that neither of the others counts.
    struct Counts {
        int withAir = 0;
        int withoutAir = 0;
        int intelligent = 0;
    };

    // Checks every world; with `physicalDataFirst`, each world's atmosphere
    // must follow its local-days line.
    Counts check(bool physicalDataFirst)
    {
        Counts counts;
        // The loop header has no step because the body moves next_ itself, by one for an unrelated
        // line or by a whole world in readWorld.
        for (next_ = 0; next_ < lines_.size();) {
            const std::string& line = lines_[next_];
            if (!startsWith(line, atmosphere)) {
                // readWorld consumes all of a world's stage lines, so one met here is a stray,
                // such as a climate line after the organics.
                if (isStageLine(line))
                    return fail("an environment line outside a world"), counts;
                ++next_;
                continue;
            }
            // next_ is unsigned, so the zero test must come first, or next_ - 1 would wrap on a
            // report that opens with an atmosphere line.
            if (physicalDataFirst && (next_ == 0 || !endsWith(lines_[next_ - 1], " local days.)")))
                return fail("the atmosphere does not follow the world's physical data"), counts;
            if (!readWorld(counts))
                return counts;
        }
        return counts;
    }

private:
    static constexpr std::string_view atmosphere = "   Atmosphere Pressure: ";
    static constexpr std::array<std::string_view, 8> pressures { "None.", "Trace.", "Very Thin.", "Thin.",
                                                                 "Standard.", "Dense.", "Very Dense.",
                                                                 "Superdense." };
    static constexpr std::array<std::string_view, 4> compositions { "Exotic.", "Oxygen-Nitrogen.", "Polluted.",
                                                                    "Corrosive." };
    // Names carry no full stop because takeGas cuts the text at the semicolon. The two gas lists
    // overlap: chlorine fits either composition, carbon oxides only an exotic one and water vapor
    // only a corrosive one.
    static constexpr std::array<std::string_view, 9> exoticGases {
        "Hydrogen (methane also present)", "Methane (hydrogen also present)", "Carbon oxides", "Ammonia",
        "Chlorine", "Fluorine", "High-Oxygen", "Nitrogen Oxides", "Nitrogen",
    };
    static constexpr std::array<std::string_view, 7> corrosiveGases {
        "Ammonia", "Chlorine", "Fluorine", "High-Oxygen", "Nitrogen Oxides", "Sulfur Compounds", "Water Vapor",
    };
    static constexpr std::array<std::string_view, 10> climates {
        "Very Hot, avg 120F.", "Hot, avg 110F.", "Tropical, avg 100F.", "Warm, avg 90F.", "Earth-normal, avg 80F",
        "Cool, avg 60F.", "Chilly, avg 40F.", "Cold, avg 20F.", "Very Cold, avg 0F.", "Frozen, avg -20F.",
    };
    static constexpr std::array<std::string_view, 8> biospheres {
        "No life.", "Proto-organisms.", "Lower plants.", "Higher plants.", "Lower animals (IQ 2-3).",
        "Higher animals (IQ 4-6).", "Near-intelligence (IQ 7).", "Intelligence (IQ 8+).",
    };
    // The order matters: readWorld expects one line per entry in exactly this sequence.
    static constexpr std::array<std::string_view, 6> minerals {
        "    Gemstones/Industrial Crystals: ", "    Rare/Special Minerals: ", "    Radioactives: ",
        "    Heavy Metals: ", "    Industrial Metals: ", "    Light Metals: ",
    };
    static constexpr std::array<std::string_view, 5> abundances {
        "Almost entirely absent.", "Scarce even for local use.", "Ample for local use.", "Plentiful.",
        "Extremely plentiful!",
    };
    // Gas lines are left out because their five-space indent is no unique mark; the installations
    // header starts the same way.
    static constexpr std::array<std::string_view, 8> stagePrefixes {
        "    Composition: ", "   Climate: ", "   Biosphere: ", "   Primary Terrain Type: ", "   Surface Water: ",
        "   Humidity: ", "   Mineral Resources:", "    Organics: ",
    };

    template <std::size_t N>
    static bool isOneOf(std::string_view text, const std::array<std::string_view, N>& texts)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool startsWith(std::string_view line, std::string_view prefix) { return line.starts_with(prefix); }
    static bool endsWith(std::string_view line, std::string_view suffix) { return line.ends_with(suffix); }

    // Used both to catch strays between worlds and to find where the text about natives and
    // facilities ends.
    static bool isStageLine(std::string_view line)
    {
        return startsWith(line, atmosphere)
            || std::any_of(stagePrefixes.begin(), stagePrefixes.end(),
                           [line](std::string_view prefix) { return line.starts_with(prefix); })
            || std::any_of(minerals.begin(), minerals.end(),
                           [line](std::string_view prefix) { return line.starts_with(prefix); });
    }

    // Reports a failure at the line `at` (by default the next one to read).
    bool fail(const std::string& what) { return failAt(next_, what); }
    bool failAt(std::size_t at, const std::string& what)
    {
        std::string context;
        for (std::size_t i = at >= 12 ? at - 12 : 0; i < std::min(at + 3, lines_.size()); ++i)
            context += (i == at ? ">> " : "   ") + lines_[i] + "\n";
        ADD_FAILURE() << what << " at report line " << at + 1 << ":\n" << context;
        return false;
    }
    // Reports a failure at the line just read.
    bool failLast(const std::string& what) { return failAt(next_ - 1, what); }

    // The next line, if it starts with `prefix`, without the prefix.
    bool take(std::string_view prefix, std::string& rest)
    {
        // On a mismatch neither the cursor nor rest changes, which lets readWorld probe for an
        // optional line.
        if (next_ >= lines_.size() || !startsWith(lines_[next_], prefix))
            return false;
        rest = lines_[next_].substr(prefix.size());
        ++next_;
        return true;
    }

    template <std::size_t N>
    bool takeOneOf(std::string_view prefix, const std::array<std::string_view, N>& texts, std::string& text,
                   const char* what)
    {
        if (!take(prefix, text))
            return fail(std::string("expected the ") + what + " line");
        // take has already moved past the line, so failLast is needed to point at it.
        if (!isOneOf(text, texts))
            return failLast(std::string("unknown ") + what);
        return true;
    }

    // One gas line: the gas, then its share in a two-gas list.
    bool takeGas(std::string& gas, int& share)
    {
        if (next_ >= lines_.size() || !startsWith(lines_[next_], "     "))
            return fail("expected a gas line");
        const std::string text = lines_[next_].substr(5);
        const std::size_t semicolon = text.find("; ");
        gas = text.substr(0, semicolon);
        // "     Chlorine; 60%." gives the gas "Chlorine" and share 60, as stoi stops at the
        // percent sign. Without a semicolon the whole text is the gas and the share is 0.
        share = semicolon == std::string::npos ? 0 : std::stoi(text.substr(semicolon + 2));
        ++next_;
        if (semicolon != std::string::npos && !endsWith(text, "%."))
            return failLast("a gas share without its percent sign");
        return true;
    }

    bool readGases(const std::string& composition)
    {
        std::string first, second;
        int firstShare = 0, secondShare = 0;
        if (!takeGas(first, firstShare))
            return false;
        // A nonzero share announces a second gas line. Shares of 60 and 40 pass, 60 and 30 fail,
        // and so does the same gas twice.
        if (firstShare != 0) {
            if (!takeGas(second, secondShare))
                return false;
            if (firstShare + secondShare != 100 || second == first)
                return failLast("the two gases do not share the air");
        }
        for (const std::string& gas : { first, second }) {
            const bool fits = composition == "Exotic." ? isOneOf(gas, exoticGases) : isOneOf(gas, corrosiveGases);
            // second stays empty for a single gas and is skipped.
            if (!gas.empty() && !fits)
                return failLast(gas + " in a " + composition + " atmosphere");
        }
        return true;
    }

    bool readWorld(Counts& counts)
    {
        std::string pressure, composition, climate, biosphere, terrain, text;
        if (!takeOneOf(atmosphere, pressures, pressure, "pressure"))
            return false;
        const bool hasAir = pressure != "None.";
        if (hasAir) {
            if (!takeOneOf("    Composition: ", compositions, composition, "composition"))
                return false;
            if ((composition == "Exotic." || composition == "Corrosive.") && !readGases(composition))
                return false;
            if (!takeOneOf("   Climate: ", climates, climate, "climate"))
                return false;
        }
        // The biosphere line is optional here: if absent, biosphere stays empty and the same line
        // is tried as the next stage.
        if (take("   Biosphere: ", biosphere)) {
            if (!hasAir)
                return failLast("a biosphere without an atmosphere");
            if (!isOneOf(biosphere, biospheres))
                return failLast("unknown biosphere");
        }
        if (biosphere == "Intelligence (IQ 8+).") {
            // Natives and facilities come here; none of them writes an environment line.
            ++counts.intelligent;
            // Intelligence implies air by now, so the stage line that ends this skip must be the
            // terrain.
            while (next_ < lines_.size() && !isStageLine(lines_[next_]))
                ++next_;
        }
        if (hasAir) {
            if (!takeOneOf("   Primary Terrain Type: ", terrainTexts(), terrain, "terrain"))
                return false;
            if (!take("   Surface Water: ", text) || !endsWith(text, "%."))
                return fail("expected the surface water line");
            if (terrain == "Marsh/Swamp." && text != "70%.")
                return failLast("a marsh whose water is not 70%");
            // The rain remark ends in a parenthesis, so the "%." test alone would reject it.
            if (!take("   Humidity: ", text) || (!endsWith(text, "%.") && text != "100%. (It rains all the time.)"))
                return fail("expected the humidity line");
        }
        // This heading stands alone, so anything after the colon is a failure.
        if (!take("   Mineral Resources:", text) || !text.empty())
            return fail("expected the mineral resources");
        for (std::string_view kind : minerals)
            if (!takeOneOf(kind, abundances, text, "mineral"))
                return false;
        if (!takeOneOf("    Organics: ", abundances, text, "organics"))
            return false;
        ++(hasAir ? counts.withAir : counts.withoutAir);
        return true;
    }

    // These words come from textOf, unlike the literal lists above, so a rewording there is
    // followed here. A terrain missing from this array would be reported as unknown.
    static std::array<std::string_view, 7> terrainTexts()
    {
        return { textOf(Terrain::DesertBarren), textOf(Terrain::IcyBarren),
                 textOf(Terrain::HillyRough), textOf(Terrain::MountainousVolcanic),
                 textOf(Terrain::PlainsSteppe), textOf(Terrain::ForestJungle),
                 textOf(Terrain::MarshSwamp) };
    }

    std::vector<std::string> lines_;
    // Index of the next unread line, equal to the line count at the end of the report.
    std::size_t next_ = 0;
};

} // namespace orvandel::testing
