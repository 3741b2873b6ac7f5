#include "reader/json_writer.h"

#include <algorithm>
#include <charconv>

namespace orvandel::reader {

void JsonWriter::separate()
{
    if (needsComma_)
        out_.push_back(',');
    needsComma_ = true;
}

void JsonWriter::open(char bracket)
{
    separate();
    out_.push_back(bracket);
    needsComma_ = false;
}

void JsonWriter::close(char bracket)
{
    out_.push_back(bracket);
    needsComma_ = true;
}

void JsonWriter::key(std::string_view name)
{
    value(name);
    out_.push_back(':');
    needsComma_ = false;
}

void JsonWriter::value(std::string_view text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    const auto needsEscape = [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; };
    separate();
    out_.push_back('"');
    // Names and texts rarely hold a character to escape: copy the runs between.
    std::size_t plain = 0;
    for (;;) {
        const std::string_view rest = text.substr(plain);
        const std::size_t special
            = plain + static_cast<std::size_t>(std::find_if(rest.begin(), rest.end(), needsEscape) - rest.begin());
        out_.append(text.data() + plain, special - plain);
        if (special == text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[special]);
        if (byte < 0x20) {
            out_ += "\\u00";
            out_.push_back(hexDigits[byte >> 4]);
            out_.push_back(hexDigits[byte & 0xF]);
        } else {
            out_.push_back('\\');
            out_.push_back(text[special]);
        }
        plain = special + 1;
    }
    out_.push_back('"');
}

void JsonWriter::integer(long long number)
{
    separate();
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

void JsonWriter::value(double number)
{
    separate();
    char text[32];
    out_.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

void JsonWriter::value(bool flag)
{
    separate();
    out_ += flag ? "true" : "false";
}

} // namespace orvandel::reader
