/*
 * Builds a dictionary from the report's own text tables, so that the atlas shows the same words as
 * the printed report. Each kind of word pairs value names with phrases stripped of their line's
 * layout. The add functions fill one builder in turn, and the finished list is built once, on
 * first use, and then shared. Lookups by kind and name read that list, and so does the JSON
 * writer, which leaves out the kinds a players' copy must not show.
 */
#include "reader/atlas_words.h"

#include "reader/model_names.h"
#include "reader/report_texts.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <span>

namespace orvandel::reader {

namespace {

    // "   Gas giant. " -> "Gas giant": a phrase without its line's blanks and
    // the full stop or colon that closes it.
    std::string plainWord(std::string_view text)
    {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        // Blanks go first, since a mark followed by one would not be the last character. One mark
        // at most is dropped, so a text ending in two full stops keeps one.
        if (!text.empty() && (text.back() == '.' || text.back() == ':'))
            text.remove_suffix(1);
        return std::string(text);
    }

    // The first sentence of an installation's line: "Naval base".
    std::string firstSentence(std::string_view text)
    {
        const std::string plain = plainWord(text);
        // Without a further full stop, find gives npos and substr keeps the whole phrase.
        return plain.substr(0, plain.find('.'));
    }

    // Collects the kinds in the order they are added. A name is not checked against earlier ones,
    // so each kind must be opened once and further words added through the reference handed out.
    class WordsBuilder {
    public:
        WordKind& kind(std::string name)
        {
            kinds_.push_back({ std::move(name), {} });
            return kinds_.back();
        }

        // Value can't be deduced through the conversion from a table to a span, so callers name
        // it. The returned reference lets them add words that stand outside the table.
        template <typename Value>
        WordKind& phrases(std::string name, std::span<const texts::Phrase<Value>> phrases)
        {
            WordKind& words = kind(std::move(name));
            for (const auto& phrase : phrases)
                words.words.emplace_back(nameOf(phrase.value), plainWord(phrase.text));
            return words;
        }

        // Moves the kinds out, so it is the last call on a builder; references handed out before
        // then refer to emptied entries.
        std::vector<WordKind> done() { return { std::make_move_iterator(kinds_.begin()), std::make_move_iterator(kinds_.end()) }; }

    private:
        std::deque<WordKind> kinds_; // kinds handed out stay in place while more are added
    };

    void addStarWords(WordsBuilder& builder)
    {
        using namespace texts;
        WordKind& objects = builder.kind("unusualObject");
        // Both object tables feed one kind, so a lookup needn't know which table an object was
        // rolled on.
        for (const auto rows : { std::span<const ObjectRow>(unusualObjects), std::span<const ObjectRow>(veryUnusualObjects) })
            for (const ObjectRow& row : rows)
                objects.words.emplace_back(nameOf(row.kind), plainWord(row.text));
        builder.phrases<LuminosityClass>("luminosityClass", luminosityClasses);
        builder.phrases<SpectralClass>("spectralClass", spectralClasses);
        // A flag rather than a table: only "true" has a word, and looking up "false" gives an
        // empty text.
        builder.kind("whiteDwarf").words.emplace_back("true", plainWord(whiteDwarfFragment));
        builder.phrases<OortCloud>("oortCloud", oortClouds);
        builder.phrases<PhenomenonKind>("phenomenon", phenomena);
    }

    void addOrbitWords(WordsBuilder& builder)
    {
        using namespace texts;
        WordKind& types = builder.phrases<BodyType>("bodyType", bodyTypes);
        types.words.emplace_back(nameOf(BodyType::AsteroidBelt), plainWord(asteroidBeltLine));
        types.words.emplace_back(nameOf(BodyType::GasGiant), plainWord(gasGiantLine.prefix));
        // Not a body type of its own, so its name is spelled out here instead of coming from
        // nameOf.
        types.words.emplace_back("habitableMoon", plainWord(habitableMoonLine));
        builder.phrases<GiantSize>("giantSize", gasGiantSizes);
        builder.phrases<SpecialFeature>("specialFeature", specialFeatures);
        builder.phrases<MoonKind>("moons", moonTexts);
    }

    void addEnvironmentWords(WordsBuilder& builder)
    {
        using namespace texts;
        builder.phrases<AtmospherePressure>("pressure", pressures);
        builder.phrases<AtmosphereComposition>("composition", compositions);
        builder.phrases<Gas>("gas", gases);
        builder.phrases<Climate>("climate", climates);
        builder.phrases<BiosphereLevel>("biosphere", biosphereLevels);
        builder.phrases<Terrain>("terrain", terrains);
        builder.phrases<Abundance>("abundance", abundances);
        WordKind& resources = builder.kind("resource");
        // The index serves as both table row and enumerator, so mineralLines must keep the order
        // of Mineral.
        for (std::size_t mineral = 0; mineral < mineralCount; ++mineral)
            resources.words.emplace_back(nameOf(static_cast<Mineral>(mineral)), plainWord(mineralLines[mineral].prefix));
        resources.words.emplace_back("organics", plainWord(organicsLine.prefix));
    }

    void addNativesWords(WordsBuilder& builder)
    {
        using namespace texts;
        // Notes the report adds to some worlds: several races in symbiosis,
        // and rain all the time at a humidity of 100%.
        WordKind& notes = builder.kind("note");
        // Only the leading blanks go; the note keeps its closing punctuation, which plainWord
        // would remove. The line must hold something other than blanks, or substr throws.
        notes.words.emplace_back("symbiosis", std::string(symbiosisLine.substr(symbiosisLine.find_first_not_of(' '))));
        constexpr std::string_view rainNote = "(It rains all the time.)";
        // Ties the note to the report's line: if that wording changes, the build stops instead of
        // the two drifting apart.
        static_assert(rainLine.ends_with(rainNote));
        notes.words.emplace_back("rain", std::string(rainNote));
        builder.phrases<BodyPlan>("bodyPlan", bodyPlans);
        builder.phrases<PhysicalOddity>("physicalOddity", physicalOddities);
        builder.phrases<PsychologicalOddity>("psychologicalOddity", psychologicalOddities);
        builder.phrases<NaturalEnvironment>("naturalEnvironment", naturalEnvironments);
        // A tech level is written between the opening and the ending of its
        // note: "Anomalous. 3, but they have star travel."
        WordKind& openings = builder.kind("techLevelOpening");
        WordKind& endings = builder.kind("techLevelEnding");
        for (const TechLevelRow& row : techLevelRows) {
            // Copied whole, not through plainWord, because the blanks and punctuation at the inner
            // ends must still fit around the number.
            openings.words.emplace_back(nameOf(row.note), std::string(row.opening));
            endings.words.emplace_back(nameOf(row.note), std::string(row.ending));
        }
        WordKind& fields = builder.phrases<TechField>("techField", arts);
        for (const auto& phrase : sciences)
            fields.words.emplace_back(nameOf(phrase.value), plainWord(phrase.text));
        WordKind& kinds = builder.kind("government");
        for (const GovernmentRow& row : governments)
            kinds.words.emplace_back(nameOf(row.kind), plainWord(row.prefix));
        kinds.words.emplace_back(nameOf(GovernmentKind::WorldGovernment), plainWord(worldGovernmentLine.prefix));
        builder.phrases<GovernmentType>("governmentType", governmentTypes);
        builder.phrases<SpecialCondition>("specialCondition", specialConditions);
    }

    void addFacilityWords(WordsBuilder& builder)
    {
        using namespace texts;
        builder.phrases<StarportClass>("starportClass", starportClasses);
        // An installation's line names the kind in its first sentence and an
        // espionage facility's kind in its second.
        // A second or third station or centre of a kind has its own line.
        WordKind& kinds = builder.kind("installation");
        WordKind& seconds = builder.kind("secondInstallation");
        WordKind& thirds = builder.kind("thirdInstallation");
        WordKind& espionage = builder.kind("espionage");
        for (const InstallationRow& row : installations) {
            const std::string name(nameOf(row.kind));
            // An ordinal other than 2 or 3 counts as the plain installation.
            WordKind& ordinal = row.ordinal == 2 ? seconds : row.ordinal == 3 ? thirds : kinds;
            // Several rows may share a kind, differing in later sentences, and add its word once.
            // Only the last word added is compared, so rows of one kind and ordinal must stand
            // together in the table.
            if (ordinal.words.empty() || ordinal.words.back().first != name)
                ordinal.words.emplace_back(name, firstSentence(row.text));
            if (row.espionage) {
                const std::string sentences = plainWord(row.text);
                // An espionage row must have a second sentence after a full stop and a blank. "Spy
                // post. Civil." becomes "Spy post. Civil", the second sentence starts at 10, and
                // with no later full stop the length runs past the end, which substr cuts to
                // "Civil".
                const std::size_t second = sentences.find(". ") + 2;
                espionage.words.emplace_back(nameOf(*row.espionage), sentences.substr(second, sentences.find('.', second) - second));
            }
        }
        WordKind& secrecy = builder.kind("secret");
        // The table's values are flags, so the words are named "true" and "false".
        for (const auto& phrase : secrecies)
            secrecy.words.emplace_back(phrase.value ? "true" : "false", plainWord(phrase.text));
        WordKind& covertness = builder.kind("covert");
        for (const auto& phrase : covertnesses)
            covertness.words.emplace_back(phrase.value ? "true" : "false", plainWord(phrase.text));
        builder.phrases<Production>("production", productionTypes);
    }

    // The kinds of words the players' copy shows: what a crew sees of the
    // stars, the orbits and the worlds from space, and the starport.
    constexpr std::array<std::string_view, 14> playersKinds { "unusualObject", "luminosityClass", "spectralClass",
        "whiteDwarf", "oortCloud", "bodyType", "giantSize", "specialFeature", "moons", "pressure", "composition", "gas",
        "climate", "starportClass" };

    // The order of these calls is the order of the kinds in the list and in the page's data.
    std::vector<WordKind> buildWords()
    {
        WordsBuilder builder;
        addStarWords(builder);
        addOrbitWords(builder);
        addEnvironmentWords(builder);
        addNativesWords(builder);
        addFacilityWords(builder);
        return builder.done();
    }

} // namespace

// The list is never changed after it is built and lasts until the program ends, so views into its
// texts stay valid.
const std::vector<WordKind>& reportWords()
{
    static const std::vector<WordKind> words = buildWords();
    return words;
}

// Gives an empty view for an unknown kind or name, so callers can't tell a missing word from an
// empty one. The first match wins where a name occurs twice.
std::string_view reportWord(std::string_view kind, std::string_view name)
{
    for (const WordKind& words : reportWords()) {
        if (words.kind != kind)
            continue;
        for (const auto& [wordName, text] : words.words)
            if (wordName == name)
                return text;
    }
    return {};
}

// Writes one object with an inner object per kind, each mapping value names to words. The caller
// must already have written the key it belongs to.
void writeReportWords(JsonWriter& json, Disclosure disclosure)
{
    json.beginObject();
    for (const WordKind& words : reportWords()) {
        // The list names what is shown, not what is hidden: a new kind stays out of the players'
        // copy until it is added there, spelled just as in the builder.
        if (disclosure == Disclosure::PlayersCopy && std::ranges::find(playersKinds, words.kind) == playersKinds.end())
            continue;
        json.key(words.kind);
        json.beginObject();
        for (const auto& [name, text] : words.words)
            json.field(name, std::string_view(text));
        json.endObject();
    }
    json.endObject();
}

} // namespace orvandel::reader
