/*
 * Appends JSON piece by piece to one string, with a single flag deciding where commas go. Each
 * item asks separate() for its comma before writing itself, so no comma is left dangling before a
 * closing bracket. Nesting isn't tracked: callers must pair brackets and give each key one value.
 */
#include "reader/exports/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace orvandel::reader {

namespace {

    // Whole numbers below this size are written as integers, never in
    // exponent form.
    constexpr double largestWholeNumber = 1e15;

    // Room for any number std::to_chars writes here: a long long, or the
    // shortest text of a double.
    using ScratchText = std::array<char, 32>;

    bool needsEscape(char c)
    {
        // Where char is signed, bytes of 0x80 and up are negative; without the cast, UTF-8 text
        // would count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
    }

} // namespace

void JsonWriter::separate()
{
    if (needsComma_)
        text_.push_back(',');
    needsComma_ = true;
}

void JsonWriter::open(char bracket)
{
    separate();
    text_.push_back(bracket);
    needsComma_ = false;
}

void JsonWriter::close(char bracket)
{
    text_.push_back(bracket);
    // The closed object or array is itself an item of the one around it, so one flag serves any
    // depth, even after empty brackets.
    needsComma_ = true;
}

void JsonWriter::endLine()
{
    text_.push_back('\n');
    needsComma_ = false;
}

void JsonWriter::key(std::string_view name)
{
    separate();
    writeName(name);
    text_.push_back(':');
    needsComma_ = false;
}

void JsonWriter::word(std::string_view name)
{
    separate();
    writeName(name);
}

void JsonWriter::value(std::string_view text)
{
    separate();
    writeString(text);
}

void JsonWriter::value(double number)
{
    if (number == std::trunc(number) && std::fabs(number) < largestWholeNumber) {
        // writeInteger places the comma itself, so separate() must not run before this branch. 3.0
        // becomes 3, and 2.5 goes on below.
        writeInteger(static_cast<long long>(number));
        return;
    }
    separate();
    ScratchText text;
    text_.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr);
}

void JsonWriter::value(bool flag)
{
    separate();
    text_.append(flag ? "true" : "false");
}

void JsonWriter::null()
{
    separate();
    text_.append("null");
}

void JsonWriter::writeInteger(long long number)
{
    separate();
    ScratchText text;
    text_.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr);
}

void JsonWriter::writeName(std::string_view name)
{
    text_.push_back('"');
    text_.append(name);
    text_.push_back('"');
}

void JsonWriter::writeString(std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    text_.push_back('"');
    auto at = text.begin();
    while (at != text.end()) {
        // The characters up to the next one that needs an escape go as they are.
        const auto plainEnd = std::find_if(at, text.end(), needsEscape);
        text_.append(at, plainEnd);
        if (plainEnd == text.end())
            break;
        const auto c = static_cast<unsigned char>(*plainEnd);
        if (c < 0x20) {
            text_.append("\\u00");
            text_.push_back(hexDigits[c >> 4]);
            text_.push_back(hexDigits[c & 0xF]);
        } else {
            text_.push_back('\\');
            text_.push_back(*plainEnd);
        }
        at = plainEnd + 1;
    }
    text_.push_back('"');
}

} // namespace orvandel::reader
