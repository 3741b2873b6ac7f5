// The JSON writer's separators, escapes and numbers.
#include "reader/json_writer.h"

#include <gtest/gtest.h>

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
        json.beginObject();
        json.endObject();
        json.value(true);
        json.endArray();
        json.field("empty", "");
        json.endObject();
        EXPECT_EQ(json.text(), R"({"text":"say \"hi\"\\ \u0001\u000a","list":[0.1,1e+21,-7,{},true],"empty":""})");
    }

    struct NumberCase {
        double number;
        const char* text;
    };

    // Numbers of one or two decimals are written without the library's
    // converter: the text is the shortest that reads back as the same
    // double, as the converter gives it.
    TEST(JsonWriter, WritesEveryNumberAsTheShortestTextThatReadsBack)
    {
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
            JsonWriter json;
            json.value(c.number);
            EXPECT_EQ(json.text(), c.text) << c.text;
        }
    }

    // Names of every length, across the sizes that are copied alike.
    TEST(JsonWriter, WritesKeysAndWordsOfEveryLength)
    {
        const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (std::size_t length = 0; length <= 40; ++length) {
            const std::string name = letters.substr(0, length);
            JsonWriter json;
            json.beginObject();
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
