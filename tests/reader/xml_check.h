/*
 * Walks the text once from front to back, taking in turn the character data before the next "<"
 * and the tag that begins there. A stack of open element names carries the nesting: an opening tag
 * is pushed, a closing tag must equal the top and pops it, and an empty stack means the walk
 * stands outside the root element. Text and attribute values go through the same character check.
 * The first fault ends the walk, so a caller compares the result with the empty string.
 */
#pragma once

// A strict check that a text is well-formed XML of the kind an SVG file is:
// one root element, properly nested and closed tags, quoted attributes,
// known entities, no stray "<" or "&". Returns the first fault, or "".

#include <string>
#include <string_view>
#include <vector>

namespace orvandel::testing {

// ASCII only, with one set for each position in a name; any other byte ends the name.
inline bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == ':' || c == '.';
}

// Text and attribute values: "&" only as a known entity, no "<".
inline std::string checkCharacterData(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Matters for attribute values: text between tags is cut at the next "<" and cannot hold
        // one.
        if (text[i] == '<')
            return "stray < in text";
        if (text[i] == '&') {
            // In "a &lt; b" the "&" is at 2 and the ";" at 5, so 4 characters are taken. Without a
            // ";" the entity is empty and matches no known name.
            const std::size_t end = text.find(';', i);
            const std::string_view entity = text.substr(i, end == std::string_view::npos ? 0 : end - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;" && entity != "&apos;")
                return "unknown entity";
        }
    }
    return "";
}

inline std::string xmlFault(std::string_view xml)
{
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t at = 0;
    // The declaration is stepped over here, since in the loop its "?" would count as a tag without
    // a name.
    if (xml.substr(0, 5) == "<?xml")
        at = xml.find("?>") + 2;
    while (at < xml.size()) {
        const std::size_t tag = xml.find('<', at);
        const std::string_view text = xml.substr(at, tag == std::string_view::npos ? std::string_view::npos : tag - at);
        if (open.empty() && text.find_first_not_of(" \r\n\t") != std::string_view::npos)
            return "text outside the root element";
        if (const std::string fault = checkCharacterData(text); !fault.empty())
            return fault;
        if (tag == std::string_view::npos)
            break;
        const std::size_t end = xml.find('>', tag);
        if (end == std::string_view::npos)
            return "unclosed tag";
        std::string_view inside = xml.substr(tag + 1, end - tag - 1);
        at = end + 1;
        if (inside.substr(0, 3) == "!--")
            continue;
        if (!inside.empty() && inside.front() == '/') {
            // The stack is tested for emptiness first because back() needs an element.
            if (open.empty() || open.back() != inside.substr(1))
                return "closing tag " + std::string(inside) + " does not match";
            open.pop_back();
            continue;
        }
        // The slash has to go before the attributes are read, or it would be taken for the start
        // of one.
        const bool selfClosing = !inside.empty() && inside.back() == '/';
        if (selfClosing)
            inside.remove_suffix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < inside.size() && isNameChar(inside[nameEnd]))
            ++nameEnd;
        if (nameEnd == 0)
            return "tag without a name";
        const std::string name(inside.substr(0, nameEnd));
        // Attributes: name="value", separated by blanks, each name once.
        std::vector<std::string> names;
        std::string_view attributes = inside.substr(nameEnd);
        while (true) {
            const std::size_t start = attributes.find_first_not_of(" \n\t");
            if (start == std::string_view::npos)
                break;
            // Each round starts right behind the name or a closing quote, so a start of 0 means
            // two parts run together, as in a="1"b="2".
            if (start == 0)
                return "attribute without a blank before it in <" + name + ">";
            attributes.remove_prefix(start);
            std::size_t length = 0;
            while (length < attributes.size() && isNameChar(attributes[length]))
                ++length;
            if (length == 0 || attributes.substr(length, 2) != "=\"")
                return "malformed attribute in <" + name + ">";
            const std::string attribute(attributes.substr(0, length));
            for (const std::string& seen : names)
                if (seen == attribute)
                    return "attribute " + attribute + " twice in <" + name + ">";
            names.push_back(attribute);
            // For id="x7" the length is 2, the value starts at 4 and the quote closes at 6, which
            // leaves 6 - 2 - 2 = 2 characters.
            const std::size_t close = attributes.find('"', length + 2);
            if (close == std::string_view::npos)
                return "unterminated attribute value";
            if (const std::string fault = checkCharacterData(attributes.substr(length + 2, close - length - 2));
                !fault.empty())
                return fault + " in an attribute";
            attributes.remove_prefix(close + 1);
        }
        if (open.empty() && rootSeen)
            return "a second root element";
        rootSeen = true;
        // A self-closing root never enters the stack; rootSeen alone remembers it.
        if (!selfClosing)
            open.push_back(name);
    }
    if (!open.empty())
        return "element " + open.back() + " is not closed";
    return rootSeen ? "" : "no root element";
}

} // namespace orvandel::testing
