#include "core/quoted_text.h"

#include <optional>

namespace orvandel {

namespace {

    constexpr char hexDigits[] = "0123456789abcdef";

    // One character of UTF-8 at the front of `text`: its code point and
    // length, or nothing when the bytes there are no whole, shortest
    // character (a stray continuation byte, a cut or overlong sequence).
    struct Utf8Character {
        char32_t codePoint;
        std::size_t length;
    };

    std::optional<Utf8Character> utf8CharacterAt(std::string_view text)
    {
        const auto lead = static_cast<unsigned char>(text.front());
        std::size_t length = 0;
        char32_t codePoint = 0;
        char32_t smallest = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            codePoint = lead & 0x1fu;
            smallest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            codePoint = lead & 0x0fu;
            smallest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            codePoint = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() < length)
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xc0u) != 0x80u)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3fu);
        }
        const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
        if (codePoint < smallest || codePoint > 0x10ffff || surrogate)
            return std::nullopt;
        return Utf8Character { codePoint, length };
    }

    // Characters that steer a terminal or the direction of the text around
    // them: the C1 controls (CSI, OSC, ST ...), the bidirectional marks,
    // embeddings, overrides and isolates, and the line and paragraph
    // separators.
    bool isHiddenControl(char32_t c)
    {
        return (c >= 0x80 && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f || c == 0x2028 || c == 0x2029
            || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    }

    void appendByteEscape(std::string& result, unsigned char byte)
    {
        result += "\\x";
        result += hexDigits[byte >> 4];
        result += hexDigits[byte & 15];
    }

    void appendCharacterEscape(std::string& result, char32_t c)
    {
        result += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            result += hexDigits[(c >> shift) & 15];
    }

} // namespace

std::string escaped(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::size_t taken = 1;
        if (byte == '\n') {
            result += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            appendByteEscape(result, byte);
        } else if (byte < 0x80) {
            result.push_back(text.front());
        } else if (const auto character = utf8CharacterAt(text)) {
            taken = character->length;
            if (isHiddenControl(character->codePoint))
                appendCharacterEscape(result, character->codePoint);
            else
                result.append(text.substr(0, taken));
        } else {
            // A byte that is no part of a UTF-8 character: a terminal set
            // for eight-bit codes may take it for a control (0x9b is CSI).
            appendByteEscape(result, byte);
        }
        text.remove_prefix(taken);
    }
    return result;
}

std::string quoted(std::string_view text)
{
    return "\"" + escaped(text) + "\"";
}

} // namespace orvandel
