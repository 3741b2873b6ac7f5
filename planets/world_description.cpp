/*
 * Runs one world through its stages in a fixed order, each stage working on the same generator
 * state. The result of the biosphere roll decides whether the native stages run at all; terrain
 * and minerals follow either way.
 */
#include "planets/world_description.h"

#include "core/generator_state.h"
#include "environment/atmosphere.h"
#include "environment/climate.h"
#include "environment/minerals.h"
#include "environment/terrain.h"
#include "facilities/installations.h"
#include "facilities/production.h"
#include "facilities/starport.h"
#include "natives/biosphere.h"
#include "natives/government.h"
#include "natives/native_races.h"
#include "natives/population.h"
#include "planets/world_physical_data.h"

namespace orvandel {

void describeWorld(GeneratorState& state)
{
    // Comes first because it writes the habitable moon's heading line and fills in the world's
    // diameter and density.
    describeWorldPhysicalData(state);
    rollAtmosphere(state);
    rollClimateAndSurfaceWater(state);
    if (rollBiosphere(state)) {
        // Natives and their civilisation, only on an intelligent world.
        generateNativeRaces(state);
        rollPopulationAndTechLevel(state);
        rollGovernmentAndControl(state);
        rollStarport(state);
        listInstallations(state);
        rollProductionTypes(state);
    }
    rollTerrainAndHumidity(state);
    rollMineralResources(state);
}

} // namespace orvandel
