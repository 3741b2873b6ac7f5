#include "app/clock_seed.h"
#include "app/command_line.h"
#include "app/main_form.h"
#include "app/message_boxes.h"
#include "files/signal_cleanup.h"

#include <QApplication>
#include <QIcon>

#include <iostream>

int main(int argc, char** argv)
{
    // Help and version are answered before Qt starts, so that they work in a
    // terminal without a display.
    if (const auto answer = orvandel::commandLineAnswer({ argv + 1, argv + argc })) {
        std::cout << *answer;
        return 0;
    }
    // A file-size limit fails the write and is reported; it does not kill the window.
    orvandel::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setDesktopFileName(QString::fromLatin1(orvandel::desktopEntryId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvandel.png")));

    orvandel::QtMessageBoxes boxes;
    // Closing the only window, by Quit, File > Exit, Ctrl+X or its frame,
    // ends the program.
    orvandel::MainForm window(boxes, orvandel::seedFromClock(), orvandel::currentLocalDateTime);
    window.show();
    return QApplication::exec();
}
