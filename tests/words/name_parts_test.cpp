// The name parts join into syllables as their table promises, and no part
// alone holds an unwanted fragment.
#include "words/name_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace orvandel {
namespace {

    // The letter y counts as a vowel here and as a consonant in isConsonant, so a middle such as
    // "ya" passes at both ends.
    bool isVowel(char c) { return std::string_view("aeiouy").find(static_cast<char>(std::tolower(c))) != std::string_view::npos; }
    bool isConsonant(char c) { return std::isalpha(static_cast<unsigned char>(c)) && std::string_view("aeiou").find(c) == std::string_view::npos; }
    bool lettersOnly(std::string_view part)
    {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    }

    TEST(NameParts, JoinIntoSyllables)
    {
        for (const std::string_view part : nameBeginnings) {
            // A beginning of one capital vowel, such as "A", passes, since its first and last
            // letter are the same and isVowel ignores case.
            EXPECT_TRUE(lettersOnly(part) && std::isupper(static_cast<unsigned char>(part.front()))) << part;
            EXPECT_TRUE(isVowel(part.back())) << part;
        }
        for (const std::string_view part : nameMiddles) {
            // lettersOnly stands first because it turns down an empty part before front() and
            // back() would read from it.
            EXPECT_TRUE(lettersOnly(part) && isConsonant(part.front()) && isVowel(part.back())) << part;
        }
        for (const std::string_view part : nameEndings) {
            // The last letter is left free: an ending may close on a vowel or a consonant.
            EXPECT_TRUE(lettersOnly(part) && isConsonant(part.front())) << part;
        }
    }

    template <std::size_t N>
    void expectNoUnwantedFragment(const std::array<std::string_view, N>& parts)
    {
        for (const std::string_view part : parts) {
            // The search is case-sensitive and beginnings start with a capital, so a lower-case
            // copy is searched while the message shows the part as the table has it.
            std::string lower(part);
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            for (const std::string_view fragment : unwantedNameFragments)
                EXPECT_EQ(lower.find(fragment), std::string::npos) << part;
        }
    }

    TEST(NameParts, NoPartHoldsAnUnwantedFragment)
    {
        expectNoUnwantedFragment(nameBeginnings);
        expectNoUnwantedFragment(nameMiddles);
        expectNoUnwantedFragment(nameEndings);
    }

} // namespace
} // namespace orvandel
