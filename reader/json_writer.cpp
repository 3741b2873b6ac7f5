#include "reader/json_writer.h"

#include <array>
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

// Keys are the export's own names and need no escapes.
void JsonWriter::key(std::string_view name)
{
    separate();
    out_.push_back('"');
    out_.append(name);
    out_.append("\":", 2);
    needsComma_ = false;
}

void JsonWriter::value(std::string_view text)
{
    static constexpr auto needsEscape = [] {
        std::array<bool, 256> table {};
        for (int c = 0; c < 0x20; ++c)
            table[static_cast<std::size_t>(c)] = true;
        table['"'] = table['\\'] = true;
        return table;
    }();
    static constexpr char hexDigits[] = "0123456789abcdef";
    separate();
    out_.push_back('"');
    // Names and texts rarely hold a character to escape: copy the runs between.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!needsEscape[byte])
            continue;
        out_.append(text.data() + plain, at - plain);
        if (byte < 0x20) {
            out_.append("\\u00", 4);
            out_.push_back(hexDigits[byte >> 4]);
            out_.push_back(hexDigits[byte & 0xF]);
        } else {
            out_.push_back('\\');
            out_.push_back(text[at]);
        }
        plain = at + 1;
    }
    out_.append(text.data() + plain, text.size() - plain);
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
