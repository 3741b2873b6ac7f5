#include "app/clock_seed.h"
#include "app/main_form.h"
#include "app/message_boxes.h"
#include "core/signal_cleanup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // A file-size limit fails the write and is reported; it does not kill the window.
    orvandel::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setDesktopFileName(QStringLiteral("orvandel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvandel.png")));

    orvandel::QtMessageBoxes boxes;
    // Closing the only window, by Quit, File > Exit, Ctrl+X or its frame,
    // ends the program.
    orvandel::MainForm window(boxes, orvandel::seedFromClock(), orvandel::currentLocalDateTime);
    window.show();
    return QApplication::exec();
}
