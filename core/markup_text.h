#pragma once

#include <string>
#include <string_view>

namespace orvandel {

// Text to stand in an XML or HTML document, in an element or a quoted
// attribute: "&", "<", ">" and '"' written as entities, so that a name can
// open no tag and end no attribute.
std::string markupEscaped(std::string_view text);

} // namespace orvandel
