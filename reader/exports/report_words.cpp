/*
 * Builds a list of word kinds from the vocabulary tables once, and writes it, some fixed line
 * texts and the number rules as JSON. The functions that add words fill a WordsBuilder group by
 * group; buildWords runs them in turn, and reportWords keeps the result in a static that
 * reportWord searches and writeReportWords prints. The order of the builder calls is therefore the
 * order of the keys in the JSON. Small helpers cut a fragment of a report line down to a bare
 * text; they differ in which closing marks they take off, so the choice between them shows in the
 * output.
 */
#include "reader/exports/report_words.h"

#include "reader/parse/report_texts.h"
#include "words/bodies.h"
#include "words/environment.h"
#include "words/facilities.h"
#include "words/line_texts.h"
#include "words/natives.h"
#include "words/stars.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>

namespace orvandel::reader {

namespace {

    // "   Gas giant. " -> "Gas giant": a text without its line's blanks and
    // the full stop or colon that closes it.
    std::string plainWord(std::string_view text)
    {
        // Blanks go first, since a full stop followed by blanks is not yet the last character. One
        // closing mark is taken off, not a run of them, and a text of blanks alone ends up empty.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        if (!text.empty() && (text.back() == '.' || text.back() == ':'))
            text.remove_suffix(1);
        return std::string(text);
    }

    class WordsBuilder {
    public:
        WordKind& kind(std::string name)
        {
            kinds_.push_back({ std::move(name), {} });
            // addNativesWords and addFacilityWords hold two of these references at once and fill
            // both in one loop, so adding the second kind must not move the first.
            return kinds_.back();
        }

        // A kind with every row of its table, each value once.
        template <typename Table>
        WordKind& table(std::string name, const Table& rows)
        {
            WordKind& words = kind(std::move(name));
            // Where several rows share a name, the first row's text stands and add drops the later
            // ones.
            for (const auto& row : rows)
                add(words, row.name, plainWord(row.text));
            return words;
        }

        static void add(WordKind& words, std::string_view name, std::string text)
        {
            // A linear search keeps the words in the order they were added, which is the order
            // writeReportWords prints; a sorted container would lose it.
            const bool known = std::ranges::any_of(words.words, [&](const auto& word) { return word.first == name; });
            if (!known)
                words.words.emplace_back(std::string(name), std::move(text));
        }

        // Moves the kinds out, so the builder is spent afterwards and the references it handed out
        // no longer lead to the words.
        std::vector<WordKind> done() { return { std::make_move_iterator(kinds_.begin()), std::make_move_iterator(kinds_.end()) }; }

    private:
        std::deque<WordKind> kinds_; // kinds handed out stay in place while more are added
    };

    void addStarWords(WordsBuilder& builder)
    {
        builder.table("unusualObject", unusualObjectWords);
        builder.table("luminosityClass", luminosityClassWords);
        builder.table("spectralClass", spectralClassWords);
        // The kind has the single word "true"; looking up "false" in it gives an empty text.
        builder.kind("whiteDwarf").words.emplace_back("true", plainWord(lines::whiteDwarf));
        builder.table("oortCloud", oortCloudWords);
        builder.table("phenomenon", phenomenonWords);
    }

    void addOrbitWords(WordsBuilder& builder)
    {
        WordKind& types = builder.kind("bodyType");
        // Passing the table whole would take in the Empty row as well, so the rows are added one
        // by one to leave it out.
        for (const auto& row : planetTypeWords)
            if (row.value != PlanetType::Empty)
                WordsBuilder::add(types, row.name, plainWord(row.text));
        types.words.emplace_back("habitableMoon", plainWord(lines::habitableMoon));
        builder.table("giantSize", giantSizeWords);
        builder.table("specialFeature", specialFeatureWords);
        builder.table("moons", moonKindWords);
    }

    void addEnvironmentWords(WordsBuilder& builder)
    {
        builder.table("pressure", pressureWords);
        builder.table("composition", compositionWords);
        builder.table("gas", gasWords);
        builder.table("climate", climateWords);
        builder.table("biosphere", biosphereWords);
        builder.table("terrain", terrainWords);
        builder.table("abundance", abundanceWords);
        WordKind& resources = builder.table("resource", mineralWords);
        resources.words.emplace_back("organics", plainWord(lines::organics));
    }

    void addNativesWords(WordsBuilder& builder)
    {
        // Notes the report adds to some worlds: several races in symbiosis,
        // and rain all the time at a humidity of 100%.
        WordKind& notes = builder.kind("note");
        // The leading blanks go but the closing punctuation stays, which plainWord would have
        // taken off.
        notes.words.emplace_back("symbiosis", std::string(lines::symbiosis.substr(lines::symbiosis.find_first_not_of(' '))));
        // The text is kept from its opening bracket on. Without a bracket find would give npos and
        // substr would throw, so the line's text has to keep one.
        notes.words.emplace_back("rain", std::string(lines::rainAllTheTime.substr(lines::rainAllTheTime.find('('))));
        builder.table("bodyPlan", bodyPlanWords);
        builder.table("physicalOddity", physicalOddityWords);
        builder.table("psychologicalOddity", psychologicalOddityWords);
        builder.table("naturalEnvironment", naturalEnvironmentWords);
        // A tech level is written between the opening and the ending of its
        // note; only an anomalous level has an opening.
        WordKind& openings = builder.kind("techLevelOpening");
        WordKind& endings = builder.kind("techLevelEnding");
        // Both kinds get an entry under the row's name, so one name finds the opening and the
        // ending alike; a level without an opening has an empty text there.
        for (const auto& row : techLevelNoteWords) {
            openings.words.emplace_back(row.name,
                row.value == TechLevelNote::Anomalous ? std::string(lines::anomalousTechLevel) : std::string());
            // The ending is copied untrimmed, with the blanks and punctuation the table gives it.
            endings.words.emplace_back(row.name, std::string(row.text));
        }
        builder.table("techField", techFieldWords);
        builder.table("government", governmentKindWords);
        builder.table("governmentType", governmentTypeWords);
        builder.table("specialCondition", specialConditionWords);
    }

    void addFacilityWords(WordsBuilder& builder)
    {
        builder.table("starportClass", starportClassWords);
        builder.table("installation", installationWords);
        // A second or third station or centre of a kind has its own text.
        WordKind& seconds = builder.kind("secondInstallation");
        WordKind& thirds = builder.kind("thirdInstallation");
        // Ordinal 2 goes to the second kind and any other ordinal to the third, so a further
        // ordinal in the table would need a kind and a branch of its own.
        for (const FurtherSite& site : furtherSites)
            (site.ordinal == 2 ? seconds : thirds).words.emplace_back(nameOf(site.kind), plainWord(site.text));
        builder.table("espionage", espionageWords);
        // A yes-or-no note becomes a kind of two words, named as JSON spells its booleans, so a
        // flag's text is looked up in the same way as a table's value.
        const auto notes = [&builder](std::string kind, const SiteNote& note) {
            WordKind& words = builder.kind(std::move(kind));
            words.words.emplace_back("true", plainWord(note.yes));
            words.words.emplace_back("false", plainWord(note.no));
        };
        notes("secret", secrecyNote);
        notes("covert", covertnessNote);
        builder.table("production", productionWords);
    }

    // The kinds of words the players' copy shows: what a crew sees of the
    // stars, the orbits and the worlds from space, and the starport.
    constexpr auto playersKinds = std::to_array<std::string_view>({ "unusualObject", "luminosityClass", "spectralClass",
        "whiteDwarf", "oortCloud", "bodyType", "giantSize", "specialFeature", "moons", "pressure", "composition", "gas",
        "climate", "starportClass" });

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

    // " local days.)" -> "local days": a unit or a phrase after a number,
    // without its blanks and the full stop (and bracket) that close it.
    std::string unit(std::string_view text)
    {
        // plainWord turns " local days.)" into "local days.)", because the last character is a
        // bracket and not a stop; the loop then takes off the bracket and the stop before it.
        std::string word = plainWord(text);
        while (!word.empty() && (word.back() == ')' || word.back() == '.'))
            word.pop_back();
        return word;
    }

    // "     Starport: Class " -> "Class": what stands after a line's label.
    std::string afterLabel(std::string_view text)
    {
        // In the example the colon is at place 13, so the cut starts at 15 and plainWord drops the
        // last blank. The text must contain a colon followed by a blank: npos plus 2 wraps round
        // to 1, which would cut off just the first character.
        return plainWord(text.substr(text.find(": ") + 2));
    }

    // "  Planet #" -> "Planet #": the text without the line's blanks.
    std::string trimmed(std::string_view text)
    {
        // For blanks alone the search gives npos, which min turns into the whole length, leaving
        // an empty view; the second search then gives npos too, and adding 1 makes it 0. Full
        // stops and colons stay, unlike in plainWord.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
    }

} // namespace

void writeLineTexts(JsonWriter& json)
{
    // The pairs own their strings, since the helpers return new ones that a view would outlive.
    const std::pair<std::string_view, std::string> texts[] {
        { "miles", unit(lines::miles) },
        { "gravities", unit(lines::gravities) },
        { "degrees", unit(lines::degrees) },
        { "hours", unit(lines::hours) },
        { "earthDays", unit(lines::earthDays) },
        { "earthYears", unit(lines::earthYears) },
        { "localDays", unit(lines::localDaysClose) },
        { "astronomicalUnits", unit(lines::astronomicalUnits) },
        { "parsecs", unit(lines::parsecs) },
        { "monthsBetweenBursts", unit(lines::monthsBetweenBursts) },
        { "percent", unit(lines::percent) },
        { "gasShare", trimmed(lines::gasShare) },
        { "majorGovernments", unit(lines::majorGovernments) },
        { "siteRating", plainWord(lines::siteRating) },
        { "starportClass", afterLabel(lines::starport) },
        { "planetNumber", trimmed(lines::planetNumber) },
        { "numberedStar", trimmed(lines::numberedStar) },
        { "nativeIntelligence", plainWord(lines::nativeIntelligence) },
        { "numberedNativeIntelligence", trimmed(lines::numberedNativeIntelligence) },
        { "installationList", trimmed(lines::installations) },
        { "productionCount", trimmed(lines::productionCount) },
        { "noProduction", unit(lines::noProduction) },
        { "unusualObject", plainWord(lines::unusualObject) },
        { "veryUnusualObject", plainWord(lines::veryUnusualObject) },
    };
    json.beginObject();
    for (const auto& [name, text] : texts)
        json.field(name, std::string_view(text));
    json.endObject();
}

void writeCardNumbers(JsonWriter& json)
{
    // A number of the general form has no fixed decimals; the cards round
    // it to two.
    const auto decimalsOf = [](NumberForm form) {
        switch (form) {
        case NumberForm::Integer:
        case NumberForm::Grouped0: return 0;
        case NumberForm::Grouped1: return 1;
        case NumberForm::Grouped2:
        case NumberForm::General: return 2;
        }
        // Reached just for a value outside the forms named above.
        return 0;
    };
    // The second member is a reference, so the pairs refer to the report's own lines and copy none
    // of them.
    const std::pair<std::string_view, const texts::NumberLine&> numbers[] {
        { "diameterMiles", texts::diameterLine },
        { "density", texts::densityLine },
        { "gravity", texts::gravityLine },
        { "axialTilt", texts::axialTiltLine },
        { "dayHours", texts::dayInHoursLine },
        { "dayEarthDays", texts::dayInDaysLine },
        { "yearLength", texts::yearLine },
        { "localDays", texts::localDaysLine },
        { "distanceAu", texts::distanceLine },
    };
    json.beginObject();
    json.key("decimals");
    json.beginObject();
    for (const auto& [name, line] : numbers)
        json.field(name, decimalsOf(line.form));
    json.endObject();
    // The report writes the days from the shortest it can write in Earth
    // days on in Earth days, the shorter ones in hours.
    json.field("longDayHours", texts::dayInDaysLine.min * texts::hoursPerDay);
    // The factor used for the field above, for converting between the two units: a shortest length
    // of 5 Earth days at 24 hours gives 120 there.
    json.field("hoursPerDay", texts::hoursPerDay);
    json.endObject();
}

const std::vector<WordKind>& reportWords()
{
    // Built on the first call, with concurrent first callers waiting until it is done. The list
    // stays unchanged until the program ends, so the views reportWord returns into it remain valid
    // as long.
    static const std::vector<WordKind> words = buildWords();
    return words;
}

std::string_view reportWord(std::string_view kind, std::string_view name)
{
    for (const WordKind& words : reportWords()) {
        if (words.kind != kind)
            continue;
        // An empty answer can also come from a word whose text is empty, such as the opening of a
        // tech level that is not anomalous, so it does not prove that the name is unknown.
        for (const auto& [wordName, text] : words.words)
            if (wordName == name)
                return text;
    }
    return {};
}

void writeReportWords(JsonWriter& json, Disclosure disclosure)
{
    json.beginObject();
    for (const WordKind& words : reportWords()) {
        // The list names what may be shown, so a kind newly added to the builder stays out of the
        // players' copy until playersKinds names it too. The match is by spelling: a kind renamed
        // in the builder alone drops out of that copy without an error.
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
