#pragma once

#include "reader/parse/report_model.h"

#include <optional>

namespace orvandel::reader {

// How much of a cell a copy tells. The players' copy keeps what a crew
// sees from orbit (stars, orbits, the worlds' physical data, air, climate
// and starport class) and leaves the rest out of the text altogether: life,
// natives, government, installations, production, terrain, water, resources
// and system phenomena. It holds no report line numbers either, not even
// of the systems it shows whole: the gap between two cells' lines would
// tell how much of a cell is left out.
enum class Disclosure : unsigned char { Everything, PlayersCopy };

// The starport a copy shows of a world: the referee's copy any class the
// report gives; the players' copy only a starport with facilities. Only a
// world with natives has a starport line, and a class-0 starport has
// nothing to see from orbit: the players' copy shows it as no starport at
// all, so that nothing there tells a world whose natives built nothing from
// a world without natives.
std::optional<StarportClass> starportShown(const World& world, Disclosure disclosure);

} // namespace orvandel::reader
