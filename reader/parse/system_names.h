#pragma once

// Names for the star systems of a run, made from the report alone: a cell's
// name comes from a fingerprint of what its lines say that the players'
// copy shows as well (its coordinates, stars, orbits and the worlds'
// physical data and air), never from the run's date line nor from the file,
// so that the same report, or the same seed and settings generated again,
// names its systems alike wherever it is read, and the players' copy names
// them as the referee's does without its names telling anything of the
// secrets left out. Unusual objects are named the same way. Names are
// unique within a run: a cell whose name an earlier cell of the run took
// takes its fingerprint's next name.

#include "reader/parse/report_model.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace orvandel::reader {

// The fingerprint of what a cell's lines say that every copy shows:
// FNV-1a over its values, numbers as their bits, words as their places in
// their tables.
std::uint64_t shownFingerprint(const Cell& cell);

// Hands out the names of one run's cells in the order the report gives the
// cells: each the first name its fingerprint offers that no earlier cell
// took, short names first, longer ones as the offers go on, none holding an
// unwanted fragment (words/name_parts.h).
class RunNames {
public:
    std::string nameFor(std::uint64_t fingerprint);

private:
    // Hashes of the names taken: a name whose hash is taken counts as taken.
    std::unordered_set<std::uint64_t> taken_;
};

// A world's name from its system's: the star's letter when the system has
// more than one star, the planet's number in Roman numerals, and "a" for a
// giant's habitable moon: "Kethra II", "Kethra B IV", "Kethra IIIa".
std::string worldName(std::string_view systemName, const StarSystem& system, const Star& star, const Orbit& orbit);

} // namespace orvandel::reader
