// Every kind of word reads back as the value that wrote it, and the JSON
// export can tell every value of a kind apart by its name, a name the
// export's description lists.
#include "words/bodies.h"
#include "words/environment.h"
#include "words/facilities.h"
#include "words/natives.h"
#include "words/stars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvandel {
namespace {

    // How a kind's values are named in the JSON export and the summary:
    // lowerCamelCase words, or for the classes of stars and starports the
    // symbols the report writes (Ia, G, IV, 0).
    enum class Naming { Words, Symbols };

    // Hands every kind's table to `visit` with the kind's name and naming.
    template <typename Visit>
    void forEachKind(Visit visit)
    {
        visit(luminosityClassWords, "luminosity classes", Naming::Symbols);
        visit(spectralClassWords, "spectral classes", Naming::Symbols);
        visit(oortCloudWords, "Oort clouds", Naming::Words);
        visit(unusualObjectWords, "unusual objects", Naming::Words);
        visit(phenomenonWords, "system phenomena", Naming::Words);
        visit(planetTypeWords, "planet types", Naming::Words);
        visit(giantSizeWords, "giant sizes", Naming::Words);
        visit(specialFeatureWords, "special features", Naming::Words);
        visit(moonKindWords, "moon kinds", Naming::Words);
        visit(pressureWords, "pressures", Naming::Words);
        visit(compositionWords, "compositions", Naming::Words);
        visit(gasWords, "gases", Naming::Words);
        visit(climateWords, "climates", Naming::Words);
        visit(biosphereWords, "biospheres", Naming::Words);
        visit(terrainWords, "terrains", Naming::Words);
        visit(abundanceWords, "abundances", Naming::Words);
        visit(mineralWords, "minerals", Naming::Words);
        visit(bodyPlanWords, "body plans", Naming::Words);
        visit(physicalOddityWords, "physical oddities", Naming::Words);
        visit(psychologicalOddityWords, "psychological oddities", Naming::Words);
        visit(naturalEnvironmentWords, "natural environments", Naming::Words);
        visit(techLevelNoteWords, "tech level notes", Naming::Words);
        visit(techFieldWords, "arts and sciences", Naming::Words);
        visit(governmentKindWords, "government kinds", Naming::Words);
        visit(governmentTypeWords, "government types", Naming::Words);
        visit(specialConditionWords, "special conditions", Naming::Words);
        visit(starportClassWords, "starport classes", Naming::Symbols);
        visit(installationWords, "installations", Naming::Words);
        visit(espionageWords, "espionage facilities", Naming::Words);
        visit(productionWords, "production types", Naming::Words);
    }

    // A value that reads and is named like another one: none but the bare
    // terrestrial world.
    template <typename Value>
    constexpr std::optional<Value> aliasOf()
    {
        if constexpr (std::is_same_v<Value, PlanetType>)
            return PlanetType::BareTerrestrial;
        return std::nullopt;
    }

    // A table's texts and names are each distinct, and each text reads back
    // as its own value.
    template <typename Value, std::size_t N>
    void expectDistinctWords(const WordTable<Value, N>& table, std::string_view kind)
    {
        SCOPED_TRACE(std::string(kind));
        std::set<std::string_view> texts;
        std::set<std::string_view> names;
        for (const Word<Value>& word : table) {
            EXPECT_FALSE(word.name.empty()) << word.text;
            EXPECT_EQ(word.text.find_first_of("\r\n"), std::string_view::npos) << word.text;
            EXPECT_EQ(textOf(word.value), word.text);
            EXPECT_EQ(nameOf(word.value), word.name);
            if (word.value == aliasOf<Value>())
                continue;
            EXPECT_TRUE(texts.insert(word.text).second) << "text twice: " << word.text;
            EXPECT_TRUE(names.insert(word.name).second) << "name twice: " << word.name;
            EXPECT_EQ(valueOfText<Value>(word.text), word.value) << word.text;
        }
    }

    TEST(Vocabulary, EveryKindReadsBackAndIsNamedDistinctly)
    {
        forEachKind([](const auto& table, std::string_view kind, Naming) { expectDistinctWords(table, kind); });
    }

    bool isLowerCamelCase(std::string_view name)
    {
        return !name.empty() && std::islower(static_cast<unsigned char>(name.front()))
            && std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    }

    bool isClassSymbol(std::string_view name)
    {
        return !name.empty()
            && std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    }

    // Every name a value is exported by is a plain identifier, and the
    // description of the JSON export lists it: as `name`, or as `"Ia"` for
    // a class. A value the report never writes (an empty orbit) is never
    // exported either.
    TEST(Vocabulary, EveryJsonNameIsAnIdentifierThatTheFormatDescriptionLists)
    {
        std::ifstream file(ORVANDEL_JSON_FORMAT);
        ASSERT_TRUE(file) << ORVANDEL_JSON_FORMAT;
        const std::string description { std::istreambuf_iterator<char>(file), {} };
        forEachKind([&description](const auto& table, std::string_view kind, Naming naming) {
            SCOPED_TRACE(std::string(kind));
            for (const auto& word : table) {
                const std::string name(word.name);
                if (naming == Naming::Words)
                    EXPECT_TRUE(isLowerCamelCase(name)) << name;
                else
                    EXPECT_TRUE(isClassSymbol(name)) << name;
                if (word.text.empty())
                    continue;
                const std::string listed = naming == Naming::Words ? "`" + name + "`" : "`\"" + name + "\"`";
                EXPECT_NE(description.find(listed), std::string::npos) << listed << " is not in docs/json-format.md";
            }
        });
    }

    // A bare terrestrial world is written and exported as a terrestrial one,
    // and its text reads back as the terrestrial world.
    TEST(Vocabulary, BareTerrestrialWorldReadsAsTerrestrial)
    {
        EXPECT_EQ(textOf(PlanetType::BareTerrestrial), textOf(PlanetType::Terrestrial));
        EXPECT_EQ(nameOf(PlanetType::BareTerrestrial), nameOf(PlanetType::Terrestrial));
        EXPECT_EQ(valueOfText<PlanetType>(textOf(PlanetType::BareTerrestrial)), PlanetType::Terrestrial);
    }

    TEST(Vocabulary, UnknownTextsAndValuesFindNothing)
    {
        EXPECT_EQ(valueOfText<Climate>("Very Hot"), std::nullopt); // a text's beginning is not the text
        EXPECT_EQ(valueOfText<Gas>("Nitrogen Oxide"), std::nullopt);
        EXPECT_EQ(valueOfText<SpectralClass>(""), std::nullopt);
        EXPECT_EQ(textOf(static_cast<Climate>(10)), "");
        EXPECT_EQ(nameOf(static_cast<Climate>(200)), "unknown");
        // Spectral classes are numbered from 1: the number 0 has no row.
        EXPECT_EQ(nameOf(static_cast<SpectralClass>(0)), "unknown");
    }

    // The arts and the sciences are the two halves of the field table.
    TEST(Vocabulary, ArtsAndSciencesSplitTheFields)
    {
        EXPECT_EQ(artWords.front().value, TechField::GamesAndDiversions);
        EXPECT_EQ(artWords.back().value, TechField::OtherArts);
        EXPECT_EQ(scienceWords.front().value, TechField::BiologyAndMedicine);
        EXPECT_EQ(scienceWords.back().value, TechField::FtlTravel);
    }

    // The unusual objects' table reads as its two dice tables, the very
    // unusual objects last.
    TEST(Vocabulary, UnusualAndVeryUnusualObjectsSplitTheirTable)
    {
        EXPECT_EQ(unusualTableWords.back().value, UnusualObjectKind::SmallDarkNebula);
        EXPECT_EQ(veryUnusualTableWords.front().value, UnusualObjectKind::AntimatterSystem);
        EXPECT_EQ(veryUnusualTableWords.back().value, UnusualObjectKind::SupernovaRemnant);
        EXPECT_FALSE(isVeryUnusual(UnusualObjectKind::SmallDarkNebula));
        EXPECT_TRUE(isVeryUnusual(UnusualObjectKind::AntimatterSystem));
    }

} // namespace
} // namespace orvandel
