// The JSON writer's separators, escapes and numbers.
#include "reader/exports/json_writer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace orvandel::reader {
namespace {

    TEST(JsonWriter, NestsWithCommasEscapesTextsAndWritesShortestNumbers)
    {
        JsonWriter json;
        json.beginObject();
        json.field("text", "say \"hi\"\\ \x01\n");
        json.key("list");
        json.beginArray();
        json.value(0.1);
        json.value(1e21);
        json.value(-7);
        // An empty object in the middle of the list: no comma may appear inside it, and the list
        // must go on with one after it closes.
        json.beginObject();
        json.endObject();
        json.value(true);
        json.null();
        json.endArray();
        json.field("empty", "");
        json.endObject();
        EXPECT_EQ(json.text(), R"({"text":"say \"hi\"\\ \u0001\u000a","list":[0.1,1e+21,-7,{},true,null],"empty":""})");

        // Parsing shows that the text is valid JSON with the same meaning, which the comparison of
        // characters alone can't.
        const nlohmann::json parsed = nlohmann::json::parse(json.text());
        EXPECT_EQ(parsed.at("text"), "say \"hi\"\\ \x01\n");
        EXPECT_EQ(parsed.at("list"), nlohmann::json::parse("[0.1, 1e21, -7, {}, true, null]"));
        EXPECT_EQ(parsed.at("empty"), "");
    }

    // Every character below 0x80 in a text reads back as it was given; the
    // export's own names go as they are.
    TEST(JsonWriter, TextsWithAnyCharacterReadBackUnchanged)
    {
        std::string every;
        for (int c = 1; c < 0x80; ++c)
            every.push_back(static_cast<char>(c));
        JsonWriter json;
        json.beginArray();
        json.beginObject();
        json.field("text", every);
        json.wordField("word", "lowerCamelCase");
        json.endObject();
        // The first character is 0x01, so these 32 are the control characters up to 0x1f and the
        // space. Here they pass through value as an array element, not through field.
        json.value(every.substr(0, 0x20));
        json.endArray();
        json.endLine();
        const nlohmann::json parsed = nlohmann::json::parse(json.text());
        EXPECT_EQ(parsed[0].at("text"), every);
        EXPECT_EQ(parsed[0].at("word"), "lowerCamelCase");
        EXPECT_EQ(parsed[1], every.substr(0, 0x20));
    }

    struct NumberCase {
        double number;
        const char* text;
    };

    // Whole numbers below 10^15 as integers, any other as the shortest text
    // that reads back as the same double.
    TEST(JsonWriter, WritesEveryNumberAsTheShortestTextThatReadsBack)
    {
        // The products and quotients are inexact doubles: 0.1 * 3 isn't the double nearest 0.3, so
        // it needs all 17 digits. 0.0001 becomes 1e-04, which is one character shorter, while
        // 0.001 is no longer than 1e-03 and stays. 70 and -3 turn into doubles in NumberCase and
        // must still come out without a point.
        const NumberCase cases[] = {
            { 0.1, "0.1" },
            { 0.82, "0.82" },
            { 0.05, "0.05" },
            { 0.99, "0.99" },
            { 4.5, "4.5" },
            { 1810.7, "1810.7" },
            { 3215.26, "3215.26" },
            { 100.01, "100.01" },
            { -0.5, "-0.5" },
            { -12.34, "-12.34" },
            { 123456789012.35, "123456789012.35" },
            { 999999999999.99, "999999999999.99" },
            { 9999999999999.5, "9999999999999.5" },
            { 9999999999999.9, "9999999999999.9" },
            { 0.1 * 3, "0.30000000000000004" },
            { 1.1 * 1.1, "1.2100000000000002" },
            { 12.3 * 24, "295.20000000000005" },
            { 1.0 / 3, "0.3333333333333333" },
            { 0.001, "0.001" },
            { 0.0001, "1e-04" },
            { 2.5e-7, "2.5e-07" },
            { 70, "70" },
            { -3, "-3" },
            { 1e15, "1e+15" },
        };
        for (const NumberCase& c : cases) {
            // A new writer for each number, so that text() holds that number alone.
            JsonWriter json;
            json.value(c.number);
            EXPECT_EQ(json.text(), c.text) << c.text;
            // Also proves the table: an expected text that named a neighbouring double would fail
            // here.
            EXPECT_EQ(nlohmann::json::parse(json.text()).get<double>(), c.number) << c.text;
        }
    }

    // Names of every length.
    TEST(JsonWriter, WritesKeysAndWordsOfEveryLength)
    {
        const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Starts with the empty name, which must still give a pair of quotes. The 52 letters are
        // enough for substr to return the full length each time.
        for (std::size_t length = 0; length <= 40; ++length) {
            const std::string name = letters.substr(0, length);
            JsonWriter json;
            json.beginObject();
            // One name serves as key three times, so the result is compared as text; a parser
            // would merge the equal keys. wordField must write the same as key followed by word:
            // for length 2, {"ab":"ab","ab":"ab","ab":42}.
            json.wordField(name, name);
            json.key(name);
            json.word(name);
            json.field(name, 42);
            json.endObject();
            json.endLine();
            const std::string quoted = '"' + name + '"';
            EXPECT_EQ(json.text(), '{' + quoted + ':' + quoted + ',' + quoted + ':' + quoted + ',' + quoted + ":42}\n")
                << length;
        }
    }

} // namespace
} // namespace orvandel::reader
