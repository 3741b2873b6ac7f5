/*
 * Builds the About box's text by setting the program's version into a fixed notice, which the main
 * window hands to its message boxes.
 */
#include "app/about_notice.h"

#include "core/version.h"

namespace orvandel {

QString aboutNotice()
{
    // The box shows plain text, so these line breaks alone lay out the notice.
    return QStringLiteral("Orvandel %1\n"
                          "A random star sector generator for tabletop science-fiction role-playing games.\n"
                          "\n"
                          "Copyright (c) 2026 the Orvandel developers\n"
                          "Released under the MIT licence: free to use, copy, modify, merge, publish and "
                          "distribute, provided this notice is kept. The program comes without warranty of "
                          "any kind.")
        .arg(QString::fromLatin1(programVersion));
}

} // namespace orvandel
