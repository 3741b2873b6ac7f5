/*
 * Makes a 64-bit fingerprint from a cell's values and turns fingerprints into pronounceable names.
 * shownFingerprint feeds the values in a fixed order into one running hash; RunNames::nameFor then
 * asks for one offered name after another until one is acceptable and not yet taken. Each name
 * handed out is remembered, so the order of the calls decides who gets a contested name, and each
 * run needs its own RunNames. worldName builds on a finished system name and keeps no state.
 * Changing the order of the values, the hash or the name tables can rename systems in reports
 * already read.
 */
#include "reader/parse/system_names.h"

#include "words/name_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvandel::reader {

namespace {

    constexpr std::uint64_t fnvPrime = 1099511628211ULL;

    // Spreads a number's bits over the whole word (SplitMix64's finaliser).
    std::uint64_t mixed(std::uint64_t value)
    {
        // Without this addition 0 would stay 0 through all the steps below. Each step can be
        // undone, so two different inputs never give the same result.
        value += 0x9E3779B97F4A7C15ULL;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

    // FNV-1a over a cell's values, eight bytes each.
    class Fingerprint {
    public:
        void add(std::uint64_t value)
        {
            // Bytes are taken lowest first by shifting, not from memory, so the result is the same
            // on machines of either byte order. The unsigned multiplication wraps at 64 bits, as
            // FNV expects.
            for (int byte = 0; byte < 8; ++byte, value >>= 8)
                value_ = (value_ ^ (value & 0xFF)) * fnvPrime;
        }
        // The exact bits count, so even a difference in the last place of a double gives other
        // input to the hash.
        void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
        void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
        void add(bool value) { add(std::uint64_t { value }); }
        // An enum counts by its numeric value: reordering enumerators, or inserting one before
        // others, changes the fingerprints of cells that use them.
        template <typename Kind>
            requires std::is_enum_v<Kind>
        void add(Kind value)
        {
            add(static_cast<std::uint64_t>(value));
        }
        template <typename Value>
        void add(const std::optional<Value>& value)
        {
            // Whether there is a value goes in first, which keeps an absent value apart from a
            // present 0: the one adds 0, the other adds 1 and then 0.
            add(value.has_value());
            if (value)
                add(*value);
        }
        void add(const MoonCounts& moons)
        {
            for (const int count : moons)
                add(count);
        }
        void add(std::string_view text)
        {
            // No length is added, so "ab" then "c" would hash like "a" then "bc"; hashOf adds a
            // single text to a fresh fingerprint, where this cannot matter. The cast keeps
            // characters above 127 from being sign-extended where char is signed.
            for (const char c : text)
                value_ = (value_ ^ static_cast<unsigned char>(c)) * fnvPrime;
        }

        std::uint64_t value() const { return value_; }

    private:
        std::uint64_t value_ = 14695981039346656037ULL;
    };

    std::uint64_t hashOf(std::string_view text)
    {
        Fingerprint fingerprint;
        fingerprint.add(text);
        return fingerprint.value();
    }

    // A world's physical data and air: what the players' copy shows of it
    // apart from the starport, which it shows only with facilities.
    void addShown(Fingerprint& fingerprint, const World& world)
    {
        fingerprint.add(world.diameterMiles);
        fingerprint.add(world.density);
        fingerprint.add(world.gravity);
        fingerprint.add(world.axialTilt);
        fingerprint.add(world.moons);
        fingerprint.add(world.dayHours);
        fingerprint.add(world.yearLength);
        fingerprint.add(world.localDays);
        fingerprint.add(world.atmosphere.pressure);
        fingerprint.add(world.atmosphere.composition);
        for (const GasShare& share : world.atmosphere.gases) {
            fingerprint.add(share.gas);
            fingerprint.add(share.percent);
        }
        // Biosphere, natives, terrain, water, humidity, minerals and organics are deliberately not
        // added: a name that depended on them would differ between the referee's and the players'
        // copy.
        fingerprint.add(world.climate);
    }

    void addShown(Fingerprint& fingerprint, const StarSystem& system)
    {
        // The system's phenomenon and the orbits' special features do not enter the fingerprint,
        // so two systems that differ only in these get the same one.
        for (const Star& star : system.stars) {
            fingerprint.add(star.number);
            fingerprint.add(star.whiteDwarf);
            fingerprint.add(star.luminosityClass);
            fingerprint.add(star.spectralClass);
            fingerprint.add(star.stellarMass);
            fingerprint.add(star.oortCloud);
            for (const Orbit& orbit : star.orbits) {
                fingerprint.add(orbit.planetNumber);
                fingerprint.add(orbit.distanceAu);
                fingerprint.add(orbit.type);
                fingerprint.add(orbit.gasGiantSize);
                fingerprint.add(orbit.moons);
                fingerprint.add(orbit.habitableMoon);
                // The flag is added by hand because Fingerprint has no overload for a whole World;
                // addShown picks the world's values instead.
                fingerprint.add(orbit.world.has_value());
                if (orbit.world)
                    addShown(fingerprint, *orbit.world);
            }
        }
    }

    void addShown(Fingerprint& fingerprint, const UnusualObject& object)
    {
        fingerprint.add(object.kind);
        fingerprint.add(object.veryUnusual);
        fingerprint.add(object.monthsBetweenBursts);
        fingerprint.add(object.diameterParsecs);
        fingerprint.add(object.protostars);
    }

    // How many middles a name has at an attempt: none or one at first, then
    // more, so that a crowded run still finds free names.
    std::uint64_t middleCount(int attempt, std::uint64_t bits)
    {
        // A remainder of 0 gives a name of just a beginning and an ending. With bits 9, attempt 0
        // gives no middle, attempt 5 gives 1 + 1 = 2 and attempt 24 gives 3 whatever the bits are.
        if (attempt < 4)
            return bits % 3 == 0 ? 0 : 1;
        if (attempt < 12)
            return 1 + bits % 2;
        return attempt < 24 ? 2 : 3;
    }

    template <std::size_t N>
    std::string_view partOf(const std::array<std::string_view, N>& parts, std::uint64_t& bits)
    {
        // The bits are used like a number in base N: the remainder picks the part and the division
        // drops the digit used, so the next call chooses by what is left. With 10 parts, 4237
        // picks index 7 and leaves 423.
        const std::string_view part = parts[bits % N];
        bits /= N;
        return part;
    }

    bool holdsUnwantedFragment(std::string_view name)
    {
        // Only the name is put into lower case, so a fragment in the table matches only if it is
        // written in lower case itself.
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return std::any_of(unwantedNameFragments.begin(), unwantedNameFragments.end(),
                           [&](std::string_view fragment) { return lower.find(fragment) != std::string::npos; });
    }

    std::string romanNumeral(int number)
    {
        // Values must run from largest to smallest, with the subtractive pairs in their places: 19
        // takes X, leaving 9, then IX, which makes XIX. Without the 9 and 4 entries it would be
        // XVIIII. A number of 0 or less gives an empty text.
        static constexpr std::array<std::pair<int, std::string_view>, 9> numerals { {
            { 100, "C" }, { 90, "XC" }, { 50, "L" }, { 40, "XL" }, { 10, "X" }, { 9, "IX" }, { 5, "V" }, { 4, "IV" },
            { 1, "I" },
        } };
        std::string text;
        for (const auto& [value, numeral] : numerals)
            for (; number >= value; number -= value)
                text += numeral;
        return text;
    }

    // The `attempt`th name a fingerprint offers, from 0; none (empty) when
    // it would hold an unwanted fragment.
    std::string offeredName(std::uint64_t fingerprint, int attempt)
    {
        // The attempt is mixed before it meets the fingerprint, so neighbouring attempts start
        // from widely different bits. The same fingerprint and attempt always give the same offer.
        std::uint64_t bits = mixed(fingerprint ^ mixed(static_cast<std::uint64_t>(attempt)));
        // The lowest eight bits settle the number of middles and are then shifted out, so that the
        // choice of parts does not lean on them.
        const std::uint64_t middles = middleCount(attempt, bits & 0xFF);
        bits >>= 8;
        std::string name(partOf(nameBeginnings, bits));
        for (std::uint64_t middle = 0; middle < middles; ++middle)
            name += partOf(nameMiddles, bits);
        name += partOf(nameEndings, bits);
        // The test runs on the joined name, which also catches a fragment that arises only where
        // two parts meet.
        return holdsUnwantedFragment(name) ? std::string() : name;
    }

} // namespace

std::uint64_t shownFingerprint(const Cell& cell)
{
    Fingerprint fingerprint;
    fingerprint.add(cell.at.x);
    fingerprint.add(cell.at.y);
    fingerprint.add(cell.at.z);
    // A cell's content is either a system or an unusual object, so when the first pointer is null
    // the other may be followed.
    if (const StarSystem* system = cell.system())
        addShown(fingerprint, *system);
    else
        addShown(fingerprint, *cell.unusualObject());
    return fingerprint.value();
}

std::string RunNames::nameFor(std::uint64_t fingerprint)
{
    // The loop has no upper limit and ends only with a free name. A rejected offer is empty and is
    // not recorded. If two cells share a fingerprint, the second finds the first one's name taken
    // and moves on to a later offer.
    for (int attempt = 0;; ++attempt) {
        std::string name = offeredName(fingerprint, attempt);
        if (!name.empty() && taken_.insert(hashOf(name)).second)
            return name;
    }
}

std::string worldName(std::string_view systemName, const StarSystem& system, const Star& star, const Orbit& orbit)
{
    std::string name(systemName);
    // Star 1 becomes A and star 2 becomes B; max lifts a number of 0 to 1, so the letter never
    // falls before A. The blank is made a std::string because adding a char to a plain literal
    // would move a pointer instead of joining text.
    if (system.stars.size() > 1)
        name += std::string(" ") + static_cast<char>('A' + std::max(star.number, 1) - 1);
    name += ' ' + romanNumeral(orbit.planetNumber);
    if (orbit.habitableMoon)
        name += 'a';
    return name;
}

} // namespace orvandel::reader
