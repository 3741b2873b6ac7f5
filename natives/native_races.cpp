#include "natives/native_races.h"

#include "core/generator_state.h"
#include "core/number_format.h"
#include "core/dice_table.h"
#include "words/line_texts.h"
#include "words/natives.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvandel {

namespace {

    // Body plans by the roll that ended the body-plan loop. That roll is never
    // 15 or 16: those add a race or a psychological oddity and roll again.
    using enum BodyPlan;

    // None: the race has no body-plan line.
    constexpr RollBand<std::optional<BodyPlan>> bodyPlans[] = {
        { 4, HumanColony },          // 4 or less
        { 8, ColdBloodedFourLimbs }, // 5 to 8
        { 9, ColdBloodedSixLimbs },  // 9
        { 10, WarmBloodedFourLimbs }, // 10
        { 11, WarmBloodedSixLimbs }, // 11
        { 12, InsectLike },          // 12
        { 13, WormLike },            // 13
        { 14, PlantLike },           // 14
        { 17, std::nullopt },        // 17 or more: no body plan, a physical oddity instead
    };

    // Physical oddities by 2d6. A 6 or 7 writes nothing and brings further
    // oddities in place of itself.
    struct PhysicalOddityRow {
        int highest;
        std::optional<PhysicalOddity> oddity; // none: no line
        std::uint8_t morePhysical;
        std::uint8_t morePsychological;
    };

    using enum PhysicalOddity;

    constexpr PhysicalOddityRow physicalOddities[] = {
        { 3, EnergyEater, 0, 0 },     // 2 or 3
        { 4, Gaseous, 0, 0 },         // 4
        { 5, Shapeless, 0, 0 },       // 5
        { 6, std::nullopt, 2, 0 },    // 6: two more physical oddities
        { 7, std::nullopt, 1, 1 },    // 7: one more physical and one psychological oddity
        { 8, ExtraSense, 0, 0 },      // 8
        { 9, Outpost, 0, 0 },         // 9
        { 10, ArtificialLife, 0, 0 }, // 10
        { 12, SiliconBased, 0, 0 },   // 11 or 12
    };

    using enum PsychologicalOddity;

    // Psychological oddities by 2d6.
    constexpr RollBand<PsychologicalOddity> psychologicalOddities[] = {
        { 3, Incomprehensible },      // 2 or 3
        { 4, TelepathicHive },        // 4
        { 5, NonTelepathicHive },     // 5
        { 6, DislikesOtherLife },     // 6
        { 7, ShortLifeSpan },         // 7
        { 8, SecretlyXenophobic },    // 8
        { 9, IgnoresCommunication },  // 9
        { 10, AvoidsAllContact },     // 10
        { 12, VerySlow },             // 11 or 12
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

    struct EnvironmentRow {
        int lowest, highest;
        WorldFit fit;
        NaturalEnvironment environment;
    };

    constexpr EnvironmentRow naturalEnvironments[] = {
        // Water dwellers need some water, land dwellers some land; air is always there.
        { 2, 4, { .leastWater = 1 }, NaturalEnvironment::Underwater },
        { 5, 6, { .leastWater = 1 }, NaturalEnvironment::WaterSurface },
        { 7, 10, { .mostWater = 99 }, NaturalEnvironment::Land },
        { 11, 11, { .mostWater = 99 }, NaturalEnvironment::Underground },
        { 12, 12, {}, NaturalEnvironment::Air },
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
            state.report.writeLine(lines::nativeIntelligence);
            return;
        }
        if (raceIndex == 1)
            state.report.writeLine(lines::symbiosis);
        state.report.writeLine(lines::numberedNativeIntelligence, formatInteger(raceIndex));
    }

    // Each oddity roll uses up one oddity still due; a 6 or 7 adds its
    // replacements first.
    void writePhysicalOddities(GeneratorState& state, BodyPlanResult& race)
    {
        while (race.physicalOddityCount > 0) {
            const PhysicalOddityRow& oddity = rowForRoll(physicalOddities, state.dice.rollD6(2));
            if (oddity.oddity)
                state.report.writeLine(lines::physicalOddity, textOf(*oddity.oddity));
            race.physicalOddityCount += oddity.morePhysical;
            race.psychologicalOddityCount += oddity.morePsychological;
            --race.physicalOddityCount;
        }
    }

    void writePsychologicalOddities(GeneratorState& state, BodyPlanResult& race)
    {
        while (race.psychologicalOddityCount > 0) {
            state.report.writeLine(lines::psychologicalOddity,
                                   textOf(bandFor(psychologicalOddities, state.dice.rollD6(2))));
            --race.psychologicalOddityCount;
        }
    }

    // Where the race lives and, for those on land, underground or in the air,
    // the terrain it prefers.
    void writeHabitat(GeneratorState& state)
    {
        const EnvironmentRow& habitat = rollUntilAccepted(state, naturalEnvironments);
        state.report.writeLine(lines::naturalEnvironment, textOf(habitat.environment));
        if (habitat.environment == NaturalEnvironment::Underwater
            || habitat.environment == NaturalEnvironment::WaterSurface)
            return;
        state.report.writeLine(lines::preferredTerrain, textOf(rollUntilAccepted(state, preferredTerrains).terrain));
    }

    void describeRace(GeneratorState& state, std::uint8_t raceIndex, std::uint8_t& raceCount)
    {
        BodyPlanResult race = rollBodyPlan(state, raceCount);
        writeRaceHeading(state, raceIndex, raceCount);
        const std::optional<BodyPlan> bodyPlan = bandFor(bodyPlans, race.bodyPlanRoll);
        if (bodyPlan)
            state.report.writeLine(lines::bodyPlanIndent, textOf(*bodyPlan));
        writePhysicalOddities(state, race);
        writePsychologicalOddities(state, race);
        // A human colony came from elsewhere: it has no native habitat.
        if (bodyPlan != HumanColony)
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
