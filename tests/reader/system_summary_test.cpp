// The one-line summary of a system: the best world chosen as documented,
// and the players' copy built from what the players may see.
#include "reader/exports/system_summary.h"

#include <gtest/gtest.h>

namespace orvandel::reader {
namespace {

    Orbit worldOrbit(int number, World world)
    {
        Orbit orbit;
        orbit.planetNumber = number;
        orbit.type = PlanetType::Terrestrial;
        orbit.world = std::move(world);
        return orbit;
    }

    // A small world of natives under thin exotic air, and a larger living
    // world with breathable air and no natives, around a G dwarf with a
    // gas giant and a white dwarf companion.
    Cell twoWorldSystem(StarportClass starport)
    {
        World natives;
        natives.diameterMiles = 4200;
        natives.atmosphere = { AtmospherePressure::Thin, AtmosphereComposition::Exotic, {} };
        natives.climate = Climate::Cold;
        natives.biosphere = BiosphereLevel::Intelligence;
        natives.surfaceWaterPercent = 20;
        natives.natives.emplace();
        natives.natives->populationRating = 3;
        natives.natives->starport = starport;

        World garden;
        garden.diameterMiles = 8100;
        garden.atmosphere = { AtmospherePressure::Standard, AtmosphereComposition::OxygenNitrogen, {} };
        garden.climate = Climate::Cool;
        garden.biosphere = BiosphereLevel::HigherPlants;
        garden.surfaceWaterPercent = 70;

        Orbit giant;
        giant.planetNumber = 3;
        giant.type = PlanetType::GasGiant;

        Star primary;
        primary.spectralClass = SpectralClass::G;
        primary.luminosityClass = LuminosityClass::V;
        primary.orbits = { worldOrbit(1, natives), worldOrbit(2, garden), giant };
        Star companion;
        companion.whiteDwarf = true;
        return { 1, { 4, 5, 6 }, StarSystem { { primary, companion }, std::nullopt }, "Kethra" };
    }

    TEST(SystemSummary, TheBestWorldIsChosenFromWhatTheCopyKnows)
    {
        const struct {
            StarportClass starport;
            Disclosure disclosure;
            std::string summary;
        } cases[] = {
            // The referee's best world is the one with natives.
            { StarportClass::II, Disclosure::Everything,
                "G V + White dwarf; 2 worlds, 1 giant; best world 4,200 miles, Thin Exotic air, 20% water, Cold; "
                "starport II; natives" },
            { StarportClass::None, Disclosure::Everything,
                "G V + White dwarf; 2 worlds, 1 giant; best world 4,200 miles, Thin Exotic air, 20% water, Cold; natives" },
            // The players know no natives nor life: breathable air comes first.
            { StarportClass::None, Disclosure::PlayersCopy,
                "G V + White dwarf; 2 worlds, 1 giant; best world 8,100 miles, Standard Oxygen-Nitrogen air, Cool" },
            // Breathable air outranks the starport they can see.
            { StarportClass::II, Disclosure::PlayersCopy,
                "G V + White dwarf; 2 worlds, 1 giant; best world 8,100 miles, Standard Oxygen-Nitrogen air, Cool" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(systemSummary(twoWorldSystem(c.starport), c.disclosure), c.summary);
    }

    TEST(SystemSummary, ASystemWithoutWorldsAndAnUnusualObject)
    {
        Star star;
        star.spectralClass = SpectralClass::M;
        star.luminosityClass = LuminosityClass::V;
        const Cell bare { 1, { 1, 1, 1 }, StarSystem { { star }, std::nullopt }, "Kethra" };
        EXPECT_EQ(systemSummary(bare, Disclosure::Everything), "M V; no worlds, no giants");

        UnusualObject object;
        object.kind = UnusualObjectKind::NeutronStar;
        EXPECT_EQ(systemSummary({ 1, { 1, 1, 1 }, object, "Velamar" }, Disclosure::PlayersCopy), "Neutron star");
    }

} // namespace
} // namespace orvandel::reader
