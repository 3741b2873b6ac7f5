#include "core/quoted_text.h"

namespace orvandel {

std::string escaped(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            result += "\\n";
        else if (byte < 0x20 || byte == 0x7f)
            result += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        else
            result.push_back(c);
    }
    return result;
}

std::string quoted(std::string_view text)
{
    return "\"" + escaped(text) + "\"";
}

} // namespace orvandel
