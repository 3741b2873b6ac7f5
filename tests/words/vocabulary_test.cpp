// Every kind of word reads back as the value that wrote it, and the JSON
// export can tell every value of a kind apart by its name.
#include "words/bodies.h"
#include "words/environment.h"
#include "words/facilities.h"
#include "words/natives.h"
#include "words/stars.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvandel {
namespace {

    // A table's texts and names are each distinct, and each text reads back
    // as its own value; `alias` is a value that reads like another one.
    template <typename Value, std::size_t N>
    void expectDistinctWords(const WordTable<Value, N>& table, std::string_view kind,
                             std::type_identity_t<std::optional<Value>> alias = std::nullopt)
    {
        SCOPED_TRACE(std::string(kind));
        std::set<std::string_view> texts;
        std::set<std::string_view> names;
        for (const Word<Value>& word : table) {
            EXPECT_FALSE(word.name.empty()) << word.text;
            EXPECT_EQ(word.text.find_first_of("\r\n"), std::string_view::npos) << word.text;
            EXPECT_EQ(textOf(word.value), word.text);
            EXPECT_EQ(nameOf(word.value), word.name);
            if (word.value == alias)
                continue;
            EXPECT_TRUE(texts.insert(word.text).second) << "text twice: " << word.text;
            EXPECT_TRUE(names.insert(word.name).second) << "name twice: " << word.name;
            EXPECT_EQ(valueOfText<Value>(word.text), word.value) << word.text;
        }
    }

    TEST(Vocabulary, EveryKindReadsBackAndIsNamedDistinctly)
    {
        expectDistinctWords(luminosityClassWords, "luminosity classes");
        expectDistinctWords(spectralClassWords, "spectral classes");
        expectDistinctWords(oortCloudWords, "Oort clouds");
        expectDistinctWords(unusualObjectWords, "unusual objects");
        expectDistinctWords(phenomenonWords, "system phenomena");
        expectDistinctWords(planetTypeWords, "planet types", PlanetType::BareTerrestrial);
        expectDistinctWords(giantSizeWords, "giant sizes");
        expectDistinctWords(specialFeatureWords, "special features");
        expectDistinctWords(moonKindWords, "moon kinds");
        expectDistinctWords(pressureWords, "pressures");
        expectDistinctWords(compositionWords, "compositions");
        expectDistinctWords(gasWords, "gases");
        expectDistinctWords(climateWords, "climates");
        expectDistinctWords(biosphereWords, "biospheres");
        expectDistinctWords(terrainWords, "terrains");
        expectDistinctWords(abundanceWords, "abundances");
        expectDistinctWords(mineralWords, "minerals");
        expectDistinctWords(bodyPlanWords, "body plans");
        expectDistinctWords(physicalOddityWords, "physical oddities");
        expectDistinctWords(psychologicalOddityWords, "psychological oddities");
        expectDistinctWords(naturalEnvironmentWords, "natural environments");
        expectDistinctWords(techLevelNoteWords, "tech level notes");
        expectDistinctWords(techFieldWords, "arts and sciences");
        expectDistinctWords(governmentKindWords, "government kinds");
        expectDistinctWords(governmentTypeWords, "government types");
        expectDistinctWords(specialConditionWords, "special conditions");
        expectDistinctWords(starportClassWords, "starport classes");
        expectDistinctWords(installationWords, "installations");
        expectDistinctWords(espionageWords, "espionage facilities");
        expectDistinctWords(productionWords, "production types");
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

} // namespace
} // namespace orvandel
