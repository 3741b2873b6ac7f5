#include "sector/star_classification.h"

#include "core/generator_state.h"
#include "core/dice_table.h"
#include "words/line_texts.h"

namespace orvandel {

namespace {

    struct SpectralRow {
        int highest;
        SpectralClass spectralClass;
    };

    // Subdwarfs are dim and old: only G, K and M, the red ones most often (1d6).
    constexpr SpectralRow subdwarfSpectra[] = {
        { 1, SpectralClass::G }, // 1
        { 2, SpectralClass::K }, // 2
        { 6, SpectralClass::M }, // 3 to 6
    };

    // Main-sequence stars (3d6); O and B stars occur in every region.
    constexpr SpectralRow mainSequenceSpectra[] = {
        { 3, SpectralClass::O },  // 3
        { 4, SpectralClass::B },  // 4
        { 5, SpectralClass::A },  // 5
        { 6, SpectralClass::F },  // 6
        { 7, SpectralClass::G },  // 7
        { 8, SpectralClass::K },  // 8
        { 18, SpectralClass::M }, // 9 to 18
    };

    struct GiantLuminosityRow {
        int highest;
        LuminosityClass luminosityClass;
    };

    // The luminosity of a giant (3d6). A 3 makes a supergiant, whose class
    // Ia or Ib a further die decides.
    constexpr GiantLuminosityRow giantLuminosities[] = {
        { 3, LuminosityClass::Ia },   // 3: supergiant
        { 4, LuminosityClass::II },   // 4
        { 12, LuminosityClass::III }, // 5 to 12
        { 18, LuminosityClass::IV },  // 13 to 18
    };

    struct GiantSpectralRow {
        int highest;
        SpectralClass spectralClass;
        LuminosityClass faintestLuminosity; // accepted only for this class or a brighter one
        bool foundInGalacticCore;
    };

    // The spectral class of a giant (2d6). A total the star's luminosity or
    // region refuses is rolled again: only supergiants burn as O stars, a
    // subgiant is never M, and the galactic core has no O or B giants.
    constexpr GiantSpectralRow giantSpectra[] = {
        { 2, SpectralClass::O, LuminosityClass::Ib, false }, // 2
        { 3, SpectralClass::M, LuminosityClass::III, true }, // 3
        { 5, SpectralClass::B, LuminosityClass::IV, false }, // 4 or 5
        { 9, SpectralClass::K, LuminosityClass::IV, true },  // 6 to 9
        { 12, SpectralClass::A, LuminosityClass::IV, true }, // 10 to 12
    };

    LuminosityClass rollGiantLuminosity(Dice& dice)
    {
        const LuminosityClass luminosity = rowForRoll(giantLuminosities, dice.rollD6(3)).luminosityClass;
        if (luminosity == LuminosityClass::Ia && dice.rollDie(3) != 1)
            return LuminosityClass::Ib;
        return luminosity;
    }

    bool acceptsGiant(const GiantSpectralRow& row, LuminosityClass luminosity, RegionType region)
    {
        if (luminosity > row.faintestLuminosity)
            return false;
        return row.foundInGalacticCore || region != RegionType::GalacticCore;
    }

    SpectralClass rollGiantSpectralClass(GeneratorState& state)
    {
        for (;;) {
            const GiantSpectralRow& row = rowForRoll(giantSpectra, state.dice.rollD6(2));
            if (acceptsGiant(row, state.star.luminosityClass, state.settings.regionType))
                return row.spectralClass;
        }
    }

} // namespace

void classifyStar(GeneratorState& state)
{
    StarRecord& star = state.star;
    const int classRoll = state.dice.rollD6(3);

    // A white dwarf is the remnant of a main-sequence star and is described
    // as the star it previously was.
    star.isWhiteDwarf = classRoll <= 5;
    if (star.isWhiteDwarf)
        state.report.writeFragment(lines::whiteDwarf);

    if (classRoll == 6) {
        star.luminosityClass = LuminosityClass::VI;
        star.spectralClass = rowForRoll(subdwarfSpectra, state.dice.rollDie(6)).spectralClass;
    } else if (classRoll == 18) {
        star.luminosityClass = rollGiantLuminosity(state.dice);
        star.spectralClass = rollGiantSpectralClass(state);
    } else {
        star.luminosityClass = LuminosityClass::V;
        star.spectralClass = rowForRoll(mainSequenceSpectra, state.dice.rollD6(3)).spectralClass;
    }
    state.report.writeLine(textOf(star.luminosityClass), textOf(star.spectralClass));
}

} // namespace orvandel
