// Names in messages: every character that could steer a terminal, turn the
// text's direction or break the line comes out as an escape; any other
// character, in any script, comes out as it is.
#include "core/quoted_text.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

    TEST(QuotedText, ControlsOfEveryKindAreEscaped)
    {
        const struct {
            std::string name;
            std::string shown;
        } cases[] = {
            { "a\nb", "a\\nb" },                                    // line feed
            { "a\rb\tc", "a\\x0db\\x09c" },                          // other C0 controls
            { "\x1b[2J", "\\x1b[2J" },                               // ESC starting CSI
            { "del\x7f", "del\\x7f" },                               // DEL
            { "csi\x9b" "31m", "csi\\x9b31m" },                     // C1 CSI as a raw byte
            { "\x80\x9f", "\\x80\\x9f" },                           // the raw C1 range's ends
            { "csi\xc2\x9b" "31m", "csi\\u009b31m" },               // U+009B CSI in UTF-8
            { "osc\xc2\x9d" "0;title\xc2\x9c", "osc\\u009d0;title\\u009c" }, // OSC ... ST in UTF-8
            { "\xc2\x80\xc2\x85", "\\u0080\\u0085" },               // U+0080, NEL
            { "exe.\xe2\x80\xaetxt", "exe.\\u202etxt" },            // RIGHT-TO-LEFT OVERRIDE
            { "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d" }, // embeddings, pop
            { "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069" }, // isolates
            { "\xe2\x80\x8e\xe2\x80\x8f", "\\u200e\\u200f" },       // LRM, RLM
            { "\xd8\x9c", "\\u061c" },                               // ARABIC LETTER MARK
            { "\xe2\x80\xa8\xe2\x80\xa9", "\\u2028\\u2029" },       // line and paragraph separators
            { "cut\xe2\x80", "cut\\xe2\\x80" },                      // a character cut short
            { "\xc0\xaf", "\\xc0\\xaf" },                            // an overlong '/'
        };
        for (const auto& [name, shown] : cases) {
            EXPECT_EQ(escaped(name), shown) << shown;
            EXPECT_EQ(orvandel::quoted(name), "\"" + shown + "\"") << shown;
        }
    }

    TEST(QuotedText, PrintableTextOfAnyScriptStaysAsItIs)
    {
        for (const std::string name : { "report 2.txt", "caf\xc3\xa9", "\xc2\xa0nbsp", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
                 "\xe6\x98\x9f\xe5\x9f\x9f", "\xf0\x9f\x8c\x8c", "\xc4\x80" })
            EXPECT_EQ(escaped(name), name);
    }

} // namespace
} // namespace orvandel
