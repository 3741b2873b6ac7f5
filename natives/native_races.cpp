#include "natives/native_races.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "environment/terrain_kinds.h"
#include "core/dice_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvandel {

namespace {

    // Body plans by the roll that ended the body-plan loop. That roll is never
    // 15 or 16: those add a race or a psychological oddity and roll again.
    struct BodyPlan {
        int highest;
        std::string_view line; // empty: the race has no body-plan line
        bool humanColony;
    };

    constexpr BodyPlan bodyPlans[] = {
        { 4, "     Human colony (perhaps lost).", true }, // 4 or less
        { 8, "     Cold-blooded, four limbs.", false },   // 5 to 8
        { 9, "     Cold-blooded, six limbs.", false },
        { 10, "     Warm-blooded, four limbs.", false },
        { 11, "     Warm-blooded, six limbs.", false },
        { 12, "     Insect- or crab-like.", false },
        { 13, "     Boneless or worm-like.", false },
        { 14, "     Plant-like.", false },
        { 17, {}, false }, // 17 or more: no body plan, a physical oddity instead
    };

    // Physical oddities by 2d6. A 6 or 7 writes nothing and brings further
    // oddities in place of itself.
    struct PhysicalOddity {
        int highest;
        std::string_view line; // empty: no line
        std::uint8_t morePhysical;
        std::uint8_t morePsychological;
    };

    constexpr PhysicalOddity physicalOddities[] = {
        { 3, "     Physical Oddity: Energy eater.", 0, 0 }, // 2 or 3
        { 4, "     Physical Oddity: Gaseous.", 0, 0 },
        { 5, "     Physical Oddity: Shapeless.", 0, 0 },
        { 6, {}, 2, 0 }, // two more physical oddities
        { 7, {}, 1, 1 }, // one more physical and one psychological oddity
        { 8, "     Physical Oddity: Possess a sense humans don't have, such as radar.", 0, 0 },
        { 9,
          "     Physical Oddity: This is an outpost; race is not native to the planet and is not adapted to it.",
          0, 0 },
        { 10, "     Physical Oddity: Artificial or mechanical life.", 0, 0 },
        { 12, "     Physical Oddity: Silicon-based metabolism.", 0, 0 }, // 11 or 12
    };

    // Psychological oddities by 2d6, completing the "Psychological Oddity: " line.
    struct PsychologicalOddity {
        int highest;
        std::string_view text;
    };

    constexpr PsychologicalOddity psychologicalOddities[] = {
        { 3, "Simply incomprehensible to mankind." }, // 2 or 3
        { 4, "Hive culture (telepathic)." },
        { 5, "Hive culture (non-telepathic)." },
        { 6, "Dislikes other intelligent life." },
        { 7, "Extremely short life span." },
        { 8, "/Secretly/ xenophobic: dislikes other intelligent life." },
        { 9, "Ignores attempts to communicate." },
        { 10, "Secretive; avoids /all/ contact." },
        { 12, "Moves/thinks /very/ slowly." }, // 11 or 12
    };

    // The worlds a row of the environment or terrain table accepts: surface
    // water and atmosphere pressure within these bounds, both ends included.
    // A roll whose row does not accept the world is rolled again.
    struct WorldFit {
        std::uint8_t leastWater = 0;
        std::uint8_t mostWater = 100;
        AtmospherePressure thinnestAir = AtmospherePressure::None;
        AtmospherePressure densestAir = AtmospherePressure::Superdense;

        constexpr bool accepts(const WorldRecord& world) const
        {
            return world.surfaceWaterPercent >= leastWater && world.surfaceWaterPercent <= mostWater
                && world.atmospherePressure >= thinnestAir && world.atmospherePressure <= densestAir;
        }
    };

    enum class NaturalEnvironment : std::uint8_t { Underwater = 1, WaterSurface, Land, Underground, Air };

    struct EnvironmentRow {
        int lowest, highest;
        WorldFit fit;
        std::string_view line;
        NaturalEnvironment environment;
    };

    constexpr EnvironmentRow naturalEnvironments[] = {
        // Water dwellers need some water, land dwellers some land; air is always there.
        { 2, 4, { .leastWater = 1 }, "     Natural Environment: Underwater.", NaturalEnvironment::Underwater },
        { 5, 6, { .leastWater = 1 }, "     Natural Environment: Water (surface).", NaturalEnvironment::WaterSurface },
        { 7, 10, { .mostWater = 99 }, "     Natural Environment: Land.", NaturalEnvironment::Land },
        { 11, 11, { .mostWater = 99 }, "     Natural Environment: Underground.", NaturalEnvironment::Underground },
        { 12, 12, {}, "     Natural Environment: Air.", NaturalEnvironment::Air },
    };

    struct TerrainRow {
        int lowest, highest;
        WorldFit fit;
        Terrain terrain;
    };

    constexpr TerrainRow preferredTerrains[] = {
        // Barren land is icy under thin air and desert under thicker air with
        // little water; a wetter world with thick air rolls again.
        { 2, 4, { .densestAir = AtmospherePressure::VeryThin }, Terrain::IcyBarren },
        { 2, 4, { .mostWater = 30, .thinnestAir = AtmospherePressure::Thin }, Terrain::DesertBarren },
        { 5, 6, { .mostWater = 70 }, Terrain::HillyRough },
        { 7, 7, { .mostWater = 30 }, Terrain::MountainousVolcanic },
        { 8, 8, { .mostWater = 80 }, Terrain::PlainsSteppe },
        { 9, 10, { .leastWater = 40 }, Terrain::ForestJungle },
        { 11, 12, {}, Terrain::MarshSwamp },
    };

    // Rolls 2d6 until a row of the table accepts the world. Every such table
    // has a row that accepts any world, so the loop ends.
    template <typename Row, std::size_t N>
    const Row& rollUntilAccepted(GeneratorState& state, const Row (&table)[N])
    {
        for (;;) {
            const int roll = state.dice.rollD6(2);
            for (const Row& row : table) {
                if (roll >= row.lowest && roll <= row.highest && row.fit.accepts(state.world))
                    return row;
            }
        }
    }

    // Alien air favours alien body plans; Earth-like conditions favour the
    // human-like end of the table.
    int startingBodyPlanModifier(const WorldRecord& world)
    {
        const bool earthLike = world.inLifeZone && world.surfaceWaterPercent >= 10
            && world.atmosphereComposition == AtmosphereComposition::OxygenNitrogen;
        if (earthLike || world.atmosphereComposition == AtmosphereComposition::Polluted)
            return -1;
        if (world.atmosphereComposition == AtmosphereComposition::OxygenNitrogen)
            return 0;
        return 3;
    }

    // What one race's body-plan loop leaves: the roll that ended it and the
    // oddities it counted.
    struct BodyPlanResult {
        int bodyPlanRoll = 0;
        std::uint8_t physicalOddityCount = 0;
        std::uint8_t psychologicalOddityCount = 0;
    };

    // Rolls 3d6 + modifier until the roll names a body plan. A 15 means one
    // more race shares the world; a 16 gives this race a psychological oddity
    // and pushes its later rolls up by 2; 17 or more ends with a physical oddity.
    BodyPlanResult rollBodyPlan(GeneratorState& state, std::uint8_t& raceCount)
    {
        BodyPlanResult result;
        int bodyPlanModifier = startingBodyPlanModifier(state.world);
        for (;;) {
            const int roll = state.dice.rollD6(3) + bodyPlanModifier;
            if (roll == 15) {
                ++raceCount;
            } else if (roll == 16) {
                ++result.psychologicalOddityCount;
                bodyPlanModifier += 2;
            } else {
                if (roll >= 17)
                    ++result.physicalOddityCount;
                result.bodyPlanRoll = roll;
                return result;
            }
        }
    }

    void writeRaceHeading(GeneratorState& state, std::uint8_t raceIndex, std::uint8_t raceCount)
    {
        if (raceCount == 1) {
            state.report.writeLine("    Native Intelligence:");
            return;
        }
        if (raceIndex == 1)
            state.report.writeLine("    Several races living in a symbiotic relationship...");
        state.report.writeLine("    Native Intelligence #", formatInteger(raceIndex));
    }

    // Each oddity roll uses up one oddity still due; a 6 or 7 adds its
    // replacements first.
    void writePhysicalOddities(GeneratorState& state, BodyPlanResult& race)
    {
        while (race.physicalOddityCount > 0) {
            const PhysicalOddity& oddity = rowForRoll(physicalOddities, state.dice.rollD6(2));
            if (!oddity.line.empty())
                state.report.writeLine(oddity.line);
            race.physicalOddityCount += oddity.morePhysical;
            race.psychologicalOddityCount += oddity.morePsychological;
            --race.physicalOddityCount;
        }
    }

    void writePsychologicalOddities(GeneratorState& state, BodyPlanResult& race)
    {
        while (race.psychologicalOddityCount > 0) {
            state.report.writeFragment("     Psychological Oddity: ");
            state.report.writeLine(rowForRoll(psychologicalOddities, state.dice.rollD6(2)).text);
            --race.psychologicalOddityCount;
        }
    }

    // Where the race lives and, for those on land, underground or in the air,
    // the terrain it prefers.
    void writeHabitat(GeneratorState& state)
    {
        const EnvironmentRow& habitat = rollUntilAccepted(state, naturalEnvironments);
        state.report.writeLine(habitat.line);
        if (habitat.environment == NaturalEnvironment::Underwater
            || habitat.environment == NaturalEnvironment::WaterSurface)
            return;
        state.report.writeFragment("      Preferred Terrain Type: ");
        state.report.writeLine(terrainText(rollUntilAccepted(state, preferredTerrains).terrain));
    }

    void describeRace(GeneratorState& state, std::uint8_t raceIndex, std::uint8_t& raceCount)
    {
        BodyPlanResult race = rollBodyPlan(state, raceCount);
        writeRaceHeading(state, raceIndex, raceCount);
        const BodyPlan& bodyPlan = rowForRoll(bodyPlans, race.bodyPlanRoll);
        if (!bodyPlan.line.empty())
            state.report.writeLine(bodyPlan.line);
        writePhysicalOddities(state, race);
        writePsychologicalOddities(state, race);
        // A human colony came from elsewhere: it has no native habitat.
        if (!bodyPlan.humanColony)
            writeHabitat(state);
    }

} // namespace

void generateNativeRaces(GeneratorState& state)
{
    // A race may reveal further races sharing the world, so the count can
    // grow while the races are being described.
    std::uint8_t raceCount = 1;
    for (std::uint8_t raceIndex = 1; raceIndex <= raceCount; ++raceIndex)
        describeRace(state, raceIndex, raceCount);
}

} // namespace orvandel
