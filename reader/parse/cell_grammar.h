#pragma once

#include "reader/parse/line_cursor.h"
#include "reader/parse/report_model.h"
#include "reader/parse/report_texts.h"

#include <optional>

namespace orvandel::reader {

// The grammar of a cell: what a star system's or an unusual object's lines
// say, read from the cursor into the cell. Each read function starts on the
// first line of its part and leaves the cursor on the first line after it;
// a line that is not what the cell can hold there stops it.
class CellGrammar {
public:
    explicit CellGrammar(LineCursor& cursor);

    // The lines after a cell's coordinates line, up to and with the empty
    // line that ends the cell.
    Status readContent(Cell& cell);

private:
    // ---- Lines of one number or one word (cell_grammar.cpp) ----------------

    // The number of a number line, or nothing when the line is of another
    // kind; a line of this kind whose number is malformed or out of range
    // is a fault.
    Result<std::optional<double>> numberIn(std::string_view text, const texts::NumberLine& shape);
    // The number between a number line's fixed beginning and end.
    Result<double> checkedNumber(std::string_view digits, const texts::NumberLine& shape);
    Result<std::optional<double>> matchNumber(const texts::NumberLine& shape);
    Result<double> expectNumber(const texts::NumberLine& shape);
    template <typename Field>
    Status expectNumber(const texts::NumberLine& shape, Field& field);
    template <typename Field>
    Status expectCount(const texts::NumberLine& shape, Field& field);
    // A numbered heading whose number must be the next one.
    Status expectNumberInSequence(const texts::NumberLine& shape, int expected);

    template <typename Value>
    std::optional<Value> matchChoice(const texts::ChoiceLine<Value>& shape);
    template <typename Value, typename Field>
    Status expectChoice(const texts::ChoiceLine<Value>& shape, Field& field);

    // ---- Unusual objects, stars, orbits, worlds (cell_grammar.cpp) ---------

    Status readUnusualObject(UnusualObject& object);
    Status readStarSystem(StarSystem& system);
    Status readStar(Star& star, int number);
    bool atAsteroidBelt() const;
    bool atOrbit() const;
    std::optional<GiantSize> matchGasGiant();
    std::optional<PlanetType> matchWholeType();
    Status readOrbit(Orbit& orbit, int& planetsSoFar);
    Status readMoons(MoonCounts& counts, std::size_t kinds);
    Status readWorld(World& world);
    Status readMineral(const Word<Mineral>& mineral, Abundance& abundance);
    Status readAtmosphere(Atmosphere& atmosphere);
    Status readGas(bool secondOfTwo, Atmosphere& atmosphere);

    // ---- Natives (natives_grammar.cpp) -------------------------------------

    Status readNatives(Natives& natives);
    Status readRace(Race& race);
    Status readTechLevel(TechLevel& techLevel);
    Status readGovernment(Natives& natives);
    // One installation line; false when the line is not one.
    Result<bool> readInstallation(std::vector<Installation>& installations);
    Status readProduction(std::array<int, productionCount>& production);

    LineCursor& cursor_;
};

template <typename Field>
Status CellGrammar::expectNumber(const texts::NumberLine& shape, Field& field)
{
    const Result<double> value = expectNumber(shape);
    if (!value)
        return value.stop();
    field = *value;
    return {};
}

template <typename Field>
Status CellGrammar::expectCount(const texts::NumberLine& shape, Field& field)
{
    const Result<double> value = expectNumber(shape);
    if (!value)
        return value.stop();
    field = static_cast<int>(*value);
    return {};
}

template <typename Value>
std::optional<Value> CellGrammar::matchChoice(const texts::ChoiceLine<Value>& shape)
{
    if (!cursor_.startsWith(shape.prefix))
        return std::nullopt;
    const auto value = valueOf(shape.words, cursor_.line().substr(shape.prefix.size()));
    if (value)
        cursor_.advance();
    return value;
}

template <typename Value, typename Field>
Status CellGrammar::expectChoice(const texts::ChoiceLine<Value>& shape, Field& field)
{
    const auto value = matchChoice(shape);
    if (!value)
        return cursor_.expected(shape.what);
    field = *value;
    return {};
}

} // namespace orvandel::reader
