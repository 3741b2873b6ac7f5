/*
 * Escapes text for markup in one pass over the input, so the ampersands it adds are not escaped
 * again; other characters pass unchanged.
 */
#include "core/markup_text.h"

namespace orvandel {

std::string markupEscaped(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result.push_back(c);
        }
    }
    return result;
}

} // namespace orvandel
