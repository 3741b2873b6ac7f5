#include "app/message_boxes.h"

#include <QMessageBox>

namespace orvandel {

void QtMessageBoxes::showMessage(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    // A file name such as "<b>.txt" is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace orvandel
