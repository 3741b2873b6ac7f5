#pragma once

#include <cstdint>

namespace orvandel {

struct GeneratorState;

// Rolls and writes the world's size, density, gravity, tilt, moons, day and year.
void describeWorldPhysicalData(GeneratorState& state);

// Surface gravity in G: density × diameter in miles × 0.0000228, worked in
// extended precision and kept in single.
float worldGravity(float density, int diameter);

// The year in Earth years, by Kepler's third law: the square root of the
// orbit's cube over the star's mass, worked in double and kept in single.
float yearLength(float orbitDistance, float stellarMass);

// Local days per local year: the year's 8,766 hours per Earth year over the
// local day.
float localDays(float yearLength, std::int16_t dayLengthHours);

} // namespace orvandel
