/*
 * Parses one cell by recursive descent, with readContent() at the top and a shared LineCursor as
 * the only reading position. The match functions try the current line and leave it alone when it
 * does not fit, while the expect functions turn a missing line into an error. Errors travel up as
 * a Status or Result, and each caller returns at the first one, so a cell may be partly filled
 * when reading fails. Values read earlier steer what comes next: the star's numbering, the orbit's
 * type, the pressure and the biosphere each decide which lines must follow.
 */
#include "reader/parse/cell_grammar.h"

#include "reader/parse/line_pieces.h"

#include <algorithm>

namespace orvandel::reader {

namespace t = texts;

CellGrammar::CellGrammar(LineCursor& cursor)
    : cursor_(cursor)
{
}

// ---- Lines of one number or one word ------------------------------------

Result<std::optional<double>> CellGrammar::numberIn(std::string_view text, const t::NumberLine& shape)
{
    const std::size_t frame = shape.prefix.size() + shape.suffix.size();
    // The length test keeps prefix and suffix from sharing characters and the subtraction below
    // from wrapping. With prefix "ab" and suffix "bc", the text "abc" passes both other tests, but
    // its 3 characters are fewer than the frame's 4.
    if (text.size() < frame || !text.starts_with(shape.prefix) || !text.ends_with(shape.suffix))
        return std::optional<double>();
    const Result<double> value = checkedNumber(text.substr(shape.prefix.size(), text.size() - frame), shape);
    if (!value)
        return value.stop();
    return std::optional(*value);
}

Result<double> CellGrammar::checkedNumber(std::string_view digits, const t::NumberLine& shape)
{
    const auto value = parseNumber(digits, shape.form);
    if (!value)
        return cursor_.fault("malformed number in " + std::string(shape.what));
    // Both limits are inclusive: with a range of 0 to 100, 100 passes and 101 is a fault.
    if (*value < shape.min || *value > shape.max)
        return cursor_.fault(std::string(shape.what) + " is out of range");
    return *value;
}

Result<std::optional<double>> CellGrammar::matchNumber(const t::NumberLine& shape)
{
    // The end of the input counts as no match, which expectNumber() then reports as a missing
    // line.
    if (cursor_.atEnd())
        return std::optional<double>();
    const auto value = numberIn(cursor_.line(), shape);
    // The first test rules out a fault, the second a line of another shape; in both cases the
    // cursor stays on the line.
    if (value && *value)
        cursor_.advance();
    return value;
}

Result<double> CellGrammar::expectNumber(const t::NumberLine& shape)
{
    const auto value = matchNumber(shape);
    if (!value)
        return value.stop();
    if (!*value)
        return cursor_.expected(shape.what);
    return **value;
}

// Uses numberIn() rather than expectNumber(), because the latter would move past the heading
// before its number could be compared. A wrong number is thus reported with the cursor still on
// the heading.
Status CellGrammar::expectNumberInSequence(const t::NumberLine& shape, int expected)
{
    const auto number = cursor_.atEnd() ? Result(std::optional<double>()) : numberIn(cursor_.line(), shape);
    if (!number)
        return number.stop();
    if (!*number)
        return cursor_.expected(shape.what);
    if (**number != expected)
        return cursor_.fault(std::string(shape.what) + " out of sequence, expected " + std::to_string(expected));
    cursor_.advance();
    return {};
}

// ---- Cells ---------------------------------------------------------------

Status CellGrammar::readContent(Cell& cell)
{
    // The heading line decides between the two kinds of content. Without it the line must name an
    // unusual object, whose error text therefore mentions both possibilities.
    if (cursor_.isLine(lines::starSystem)) {
        cursor_.advance();
        auto& system = cell.content.emplace<StarSystem>();
        if (const Status read = readStarSystem(system); !read)
            return read;
        // A left-out phenomenon's lone blank has ended the cell already.
        if (system.phenomenon && !system.phenomenon->kind)
            return {};
    } else if (const Status read = readUnusualObject(cell.content.emplace<UnusualObject>()); !read) {
        return read;
    }
    return cursor_.expectLine(lines::cellEnd, "the empty line that ends the cell");
}

// ---- Unusual stellar objects ----------------------------------------------

Status CellGrammar::readUnusualObject(UnusualObject& object)
{
    // The shape starts out for an ordinary unusual object; the heading of a very unusual one swaps
    // in another prefix and word table, so a single match below serves both.
    t::ChoiceLine<UnusualObjectKind> shape { lines::unusualObject, unusualTableWords, "" };
    if (cursor_.isLine(lines::veryUnusualObject)) {
        cursor_.advance();
        object.veryUnusual = true;
        shape = { lines::veryUnusualObjectIndent, veryUnusualTableWords, "" };
    }
    const auto kind = matchChoice(shape);
    if (!kind)
        return cursor_.expected(object.veryUnusual ? "a very unusual stellar object"
                                                   : inQuotes(lines::starSystem) + " or an unusual stellar object");
    object.kind = *kind;
    const auto details = std::find_if(t::objectDetails.begin(), t::objectDetails.end(),
                                      [&](const t::ObjectDetails& row) { return row.kind == object.kind; });
    // A kind without a row in the table has no further lines.
    if (details == t::objectDetails.end())
        return {};
    // The table fixes which detail lines follow and in what order, and each listed one is
    // required. Null entries are unused slots.
    for (const t::ObjectDetailLine* detail : details->details) {
        if (!detail)
            continue;
        const Result<double> value = expectNumber(detail->line);
        if (!value)
            return value.stop();
        // The table row names the field to fill; the two integer fields drop any fraction.
        switch (detail->detail) {
        case t::ObjectDetail::MonthsBetweenBursts:
            object.monthsBetweenBursts = static_cast<int>(*value);
            break;
        case t::ObjectDetail::DiameterParsecs:
            object.diameterParsecs = *value;
            break;
        case t::ObjectDetail::Protostars:
            object.protostars = static_cast<int>(*value);
            break;
        }
    }
    return {};
}

// ---- Star systems ---------------------------------------------------------

Status CellGrammar::readStarSystem(StarSystem& system)
{
    constexpr int maxStars = 4;
    // The line must begin with the lone star's prefix and have something after it. A numbered
    // star's line has to pass this test too, so its prefix must begin with the lone one.
    if (!cursor_.startsWith(lines::loneStar) || cursor_.isLine(lines::loneStar))
        return cursor_.expected("the system's first star");
    // The first star settles the form for the whole system: a lone star ends the loop after one
    // pass, while numbered stars go on as long as such lines follow.
    const bool numbered = cursor_.startsWith(lines::numberedStar);
    do {
        // Tested before a star is added, so a fifth star line is a fault and the vector never
        // grows beyond four.
        if (static_cast<int>(system.stars.size()) == maxStars)
            return cursor_.fault("a system has at most four stars");
        // Taken from the size before emplace_back(): the first numbered star finds 0 stars and
        // expects 1, the next finds 1 and expects 2. Zero marks a lone star.
        const int number = numbered ? static_cast<int>(system.stars.size()) + 1 : 0;
        if (const Status read = readStar(system.stars.emplace_back(), number); !read)
            return read;
    } while (numbered && cursor_.startsWith(lines::numberedStar));

    if (cursor_.isLine(lines::phenomena)) {
        cursor_.advance();
        Phenomenon& phenomenon = system.phenomenon.emplace();
        // A left-out phenomenon leaves its indent alone on the line.
        if (!cursor_.isLine(lines::phenomenonIndent))
            return expectChoice(t::phenomenonLine, phenomenon.kind);
        // The kind stays empty, which tells readContent() that this line has already served as the
        // cell's end.
        cursor_.advance();
    } else if (!cursor_.isLine(lines::cellEnd)) {
        // An end line is only looked at here and left for readContent() to consume. Any other line
        // follows a star but fits nothing that may come there.
        return cursor_.expected(
            "a planet, the next star, the system's phenomena or the empty line that ends the cell");
    }
    return {};
}

// The star's first line: its prefix, then its classification.
Status CellGrammar::readStar(Star& star, int number)
{
    std::string_view rest = cursor_.line();
    if (number > 0) {
        rest.remove_prefix(lines::numberedStar.size());
        const std::size_t separator = rest.find(lines::numberedStarSeparator);
        const auto written = parseNumber(rest.substr(0, separator), NumberForm::Integer);
        // The separator needs its own test: when it is missing, substr() takes the whole rest,
        // which could still parse as a number, and the remove_prefix() below would be given a
        // meaningless length.
        if (separator == std::string_view::npos || !written)
            return cursor_.fault("malformed star number");
        if (*written != number)
            return cursor_.fault("star number out of sequence, expected " + std::to_string(number));
        rest.remove_prefix(separator + lines::numberedStarSeparator.size());
    } else {
        rest.remove_prefix(lines::loneStar.size());
    }
    star.number = number;
    // An optional mark, cut off when present so that the luminosity class comes first in what
    // remains.
    star.whiteDwarf = takeText(rest, lines::whiteDwarf);
    // The first word in table order that begins the text wins, so a word that is the beginning of
    // another must stand after it in the table.
    const auto luminosity = std::find_if(luminosityClassWords.begin(), luminosityClassWords.end(),
                                         [&](const auto& word) { return rest.starts_with(word.text); });
    const bool classified = luminosity != luminosityClassWords.end();
    if (classified) {
        star.luminosityClass = luminosity->value;
        rest.remove_prefix(luminosity->text.size());
    }
    const auto spectral = valueOf(spectralClassWords, rest);
    if (!classified || !spectral)
        return cursor_.fault("not a star's classification");
    star.spectralClass = *spectral;
    // The line is left only once its whole classification has been understood, so the faults above
    // are raised while the cursor is still on it.
    cursor_.advance();
    if (const Status read = expectNumber(t::stellarMassLine, star.stellarMass); !read)
        return read;
    if (const Status read = expectChoice(t::oortCloudLine, star.oortCloud); !read)
        return read;
    // Planets are numbered from 1 for every star; belts are not numbered.
    int planetsSoFar = 0;
    // The first line that is no orbit ends the star; readStarSystem() decides whether it may stand
    // there.
    while (atOrbit())
        if (const Status read = readOrbit(star.orbits.emplace_back(), planetsSoFar); !read)
            return read;
    return {};
}

// ---- Orbits and giants ------------------------------------------------------

bool CellGrammar::atAsteroidBelt() const
{
    return !cursor_.atEnd()
        && isJoined(cursor_.line(), { lines::asteroidBeltIndent, textOf(PlanetType::AsteroidBelt) });
}

// Looks without consuming. A line with the planet prefix counts as an orbit even if its number is
// malformed, so readOrbit() gets to report the fault.
bool CellGrammar::atOrbit() const { return cursor_.startsWith(t::planetNumberLine.prefix) || atAsteroidBelt(); }

// A gas giant's type line, completed by its size.
std::optional<GiantSize> CellGrammar::matchGasGiant()
{
    std::string_view rest = cursor_.line();
    if (cursor_.atEnd() || !takeText(rest, lines::planetTypeIndent) || !takeText(rest, textOf(PlanetType::GasGiant))
        || !takeText(rest, lines::giantSizeGap))
        return std::nullopt;
    // An unknown size leaves the cursor in place, so readOrbit() can still try the same line with
    // matchWholeType().
    const auto size = valueOf(giantSizeWords, rest);
    if (size)
        cursor_.advance();
    return size;
}

// A planet type written alone on its line.
std::optional<PlanetType> CellGrammar::matchWholeType()
{
    std::string_view rest = cursor_.line();
    if (cursor_.atEnd() || !takeText(rest, lines::planetTypeIndent))
        return std::nullopt;
    const auto type = valueOf(planetTypeWords, rest);
    // A known type is not enough: one that is missing from typesOfWholeLines may not stand alone
    // on its line and is refused here.
    if (!type
        || std::find(t::typesOfWholeLines.begin(), t::typesOfWholeLines.end(), *type) == t::typesOfWholeLines.end())
        return std::nullopt;
    cursor_.advance();
    return type;
}

// planetsSoFar belongs to the star and is raised only for numbered planets. For a planet, a belt
// and another planet it runs 1, 1, 2, so the second planet must carry the number 2.
Status CellGrammar::readOrbit(Orbit& orbit, int& planetsSoFar)
{
    if (atAsteroidBelt()) {
        cursor_.advance();
        orbit.type = PlanetType::AsteroidBelt;
        return expectNumber(t::distanceLine, orbit.distanceAu);
    }
    if (const Status read = expectNumberInSequence(t::planetNumberLine, ++planetsSoFar); !read)
        return read;
    orbit.planetNumber = planetsSoFar;
    if (const Status read = expectNumber(t::distanceLine, orbit.distanceAu); !read)
        return read;
    if (const auto size = matchGasGiant()) {
        orbit.type = PlanetType::GasGiant;
        orbit.gasGiantSize = size;
    } else if (const auto type = matchWholeType()) {
        orbit.type = *type;
    } else {
        return cursor_.expected(t::planetTypeWhat);
    }

    if (orbit.isGiant()) {
        // Takes feature lines until one does not match. None at all is fine, and a repeated
        // feature is stored again.
        while (const auto feature = matchChoice(t::specialFeatureLine))
            orbit.specialFeatures.push_back(*feature);
        if (const Status read = readMoons(orbit.moons, moonKindCount); !read)
            return read;
        // The world of a giant's habitable moon goes into the same field as a terrestrial planet's
        // own world; habitableMoon tells the two apart.
        if (cursor_.isLine(lines::habitableMoon)) {
            cursor_.advance();
            orbit.habitableMoon = true;
            return readWorld(orbit.world.emplace());
        }
    } else if (orbit.type == PlanetType::Terrestrial) {
        return readWorld(orbit.world.emplace());
    }
    return {};
}

// The moon lines of a body: "    " + count + the kind's text, each kind at
// most once and in order; a world has only the first kinds.
Status CellGrammar::readMoons(MoonCounts& counts, std::size_t kinds)
{
    std::size_t nextKind = 0;
    while (cursor_.startsWith(lines::moonIndent)) {
        const std::string_view rest = cursor_.line().substr(lines::moonIndent.size());
        // The count is a few characters up to the blank before the kind's
        // text.
        const std::size_t gap = std::min(rest.find(lines::moonCountGap), rest.size());
        // For "12 " followed by a kind's text, gap is 2 and this view starts at the blank. Without
        // a blank, gap is the full length and the view is empty, so no kind is found.
        std::string_view kindText = rest.substr(gap);
        const auto kind = takeText(kindText, lines::moonCountGap) ? valueOf(moonKindWords, kindText) : std::nullopt;
        // Not an error: the line may belong to whatever follows the moons, so it is left for the
        // caller. The same goes for a kind beyond those this body can have.
        if (!kind || static_cast<std::size_t>(*kind) >= kinds)
            return {};
        const auto index = static_cast<std::size_t>(*kind);
        // nextKind is the lowest index still allowed. After kind 1 it is 2, so another 1 or a 0 is
        // a fault, while 3 is accepted and kind 2 keeps its count.
        if (index < nextKind)
            return cursor_.fault("moon line repeated or out of order");
        // The count is checked only after the kind is recognised, so an unrelated line with the
        // same indent is not reported as a bad number.
        const Result<double> count = checkedNumber(rest.substr(0, gap), t::moonCount);
        if (!count)
            return count.stop();
        counts[index] = static_cast<int>(*count);
        nextKind = index + 1;
        cursor_.advance();
    }
    return {};
}

// ---- Worlds -----------------------------------------------------------------

Status CellGrammar::readWorld(World& world)
{
    if (const Status read = expectCount(t::diameterLine, world.diameterMiles); !read)
        return read;
    if (const Status read = expectNumber(t::densityLine, world.density); !read)
        return read;
    if (const Status read = expectNumber(t::gravityLine, world.gravity); !read)
        return read;
    if (const Status read = expectCount(t::axialTiltLine, world.axialTilt); !read)
        return read;
    if (const Status read = readMoons(world.moons, worldMoonKindCount); !read)
        return read;
    // The day's length comes in days or in hours. The first form is tried without obligation, and
    // a line of another shape stays for the second, which is then required. Either way dayHours
    // holds hours: 2 days become 2 * hoursPerDay.
    const auto days = matchNumber(t::dayInDaysLine);
    if (!days)
        return days.stop();
    if (*days)
        world.dayHours = **days * t::hoursPerDay;
    else if (const Status read = expectNumber(t::dayInHoursLine, world.dayHours); !read)
        return read;
    if (const Status read = expectNumber(t::yearLine, world.yearLength); !read)
        return read;
    if (const Status read = expectNumber(t::localDaysLine, world.localDays); !read)
        return read;

    if (const Status read = readAtmosphere(world.atmosphere); !read)
        return read;
    const bool hasAir = world.atmosphere.pressure != AtmospherePressure::None;
    if (hasAir)
        if (const Status read = expectChoice(t::climateLine, world.climate); !read)
            return read;
    // This line is optional with or without air; when it is missing the field stays empty, and
    // natives follow only for the Intelligence level.
    world.biosphere = matchChoice(t::biosphereLine);
    if (world.biosphere == BiosphereLevel::Intelligence)
        if (const Status read = readNatives(world.natives.emplace()); !read)
            return read;
    if (hasAir) {
        if (const Status read = expectChoice(t::primaryTerrainLine, world.terrain); !read)
            return read;
        if (const Status read = expectCount(t::surfaceWaterLine, world.surfaceWaterPercent); !read)
            return read;
        // This sentence stands in place of the humidity line, so exactly one of the two is
        // consumed.
        if (cursor_.isLine(lines::rainAllTheTime)) {
            cursor_.advance();
            world.humidityPercent = t::rainHumidity;
        } else if (const Status read = expectCount(t::humidityLine, world.humidityPercent); !read) {
            return read;
        }
    }
    if (const Status read = cursor_.expectLine(lines::mineralResources, "the world's mineral resources"); !read)
        return read;
    // Each mineral must have its line, in the order of the word table. The result is stored by the
    // enum's value, not by the position in the table.
    for (const Word<Mineral>& mineral : mineralWords)
        if (const Status read = readMineral(mineral, world.minerals[static_cast<std::size_t>(mineral.value)]); !read)
            return read;
    return expectChoice(t::organicsLine, world.organics);
}

// A mineral's line: the mineral, then its abundance.
Status CellGrammar::readMineral(const Word<Mineral>& mineral, Abundance& abundance)
{
    std::string_view rest = cursor_.line();
    // The conditions run left to right, each cutting its piece off rest, so what reaches the
    // abundance table is the text after the separator.
    const auto read = !cursor_.atEnd() && takeText(rest, lines::mineralIndent) && takeText(rest, mineral.text)
            && takeText(rest, lines::mineralSeparator)
        ? valueOf(abundanceWords, rest)
        : std::nullopt;
    if (!read)
        return cursor_.expected(t::mineralWhat[static_cast<std::size_t>(mineral.value)]);
    abundance = *read;
    cursor_.advance();
    return {};
}

Status CellGrammar::readAtmosphere(Atmosphere& atmosphere)
{
    if (const Status read = expectChoice(t::pressureLine, atmosphere.pressure); !read)
        return read;
    // Without pressure there are no composition or gas lines, so the next line already belongs to
    // the world.
    if (atmosphere.pressure == AtmospherePressure::None)
        return {};
    if (const Status read = expectChoice(t::compositionLine, atmosphere.composition); !read)
        return read;
    // Only these two compositions are followed by a list of gases.
    if (atmosphere.composition != AtmosphereComposition::Exotic
        && atmosphere.composition != AtmosphereComposition::Corrosive)
        return {};
    // One gas alone, or two gases each with its share.
    if (const Status read = readGas(false, atmosphere); !read)
        return read;
    // The first gas tells which form this is: with a share a second gas must follow, without one
    // it stands alone.
    if (atmosphere.gases.front().percent)
        return readGas(true, atmosphere);
    return {};
}

// One gas line, added to the atmosphere's gases.
Status CellGrammar::readGas(bool secondOfTwo, Atmosphere& atmosphere)
{
    std::string_view gasText = cursor_.line();
    if (cursor_.atEnd() || !takeText(gasText, lines::gasIndent))
        return cursor_.expected("a gas of the atmosphere");
    for (const Word<Gas>& word : gasWords) {
        // A fresh copy for each word, so a failed try leaves gasText whole for the next.
        std::string_view share = gasText;
        if (!takeText(share, word.text))
            continue;
        GasShare gas { word.value, std::nullopt };
        // Nothing after the name means a gas without a share. Otherwise the remainder must have
        // the shape of a share; if it does but its number is bad, reading stops instead of trying
        // further words.
        if (!share.empty()) {
            const auto percent = numberIn(share, t::gasShare);
            if (!percent)
                return percent.stop();
            if (!*percent)
                continue; // this gas's text begins a longer one's
            gas.percent = static_cast<int>(**percent);
        }
        // Reached only when the first gas had a share, so a second one without is a fault.
        if (secondOfTwo && !gas.percent)
            return cursor_.fault("the second gas of the atmosphere has no share");
        atmosphere.gases.push_back(gas);
        cursor_.advance();
        return {};
    }
    return cursor_.expected("a gas of the atmosphere");
}

} // namespace orvandel::reader
