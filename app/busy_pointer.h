#pragma once

#include <QGuiApplication>

namespace orvandel {

// Shows the busy pointer over the program's windows while it lives and the
// normal arrow again when it goes, however the run in between ends.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace orvandel
