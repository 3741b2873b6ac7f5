/*
 * Gives one answer on whether a world's starport is shown: nothing without natives, nor for class
 * None in the players' copy.
 */
#include "reader/exports/disclosure.h"

namespace orvandel::reader {

std::optional<StarportClass> starportShown(const World& world, Disclosure disclosure)
{
    if (!world.natives)
        return std::nullopt;
    const StarportClass starport = world.natives->starport;
    if (disclosure == Disclosure::PlayersCopy && starport == StarportClass::None)
        return std::nullopt;
    return starport;
}

} // namespace orvandel::reader
