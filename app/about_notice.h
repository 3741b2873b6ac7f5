#pragma once

#include <QString>

namespace orvandel {

inline constexpr const char* aboutTitle = "About this program";

// The legal notice of the About box: name, version, copyright and licence.
QString aboutNotice();

} // namespace orvandel
