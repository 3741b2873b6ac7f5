// The JSON writer's separators, escapes and numbers.
#include "reader/json_writer.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace orvandel::reader
