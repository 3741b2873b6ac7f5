#include "app/message_boxes.h"

#include <QMessageBox>

namespace orvandel {

namespace {

    // Words longer than this (a file name with its folders) may break at
    // any character, so the box wraps them instead of growing past the
    // screen or cutting them off at its edge.
    constexpr qsizetype longestUnbrokenWord = 40;
    constexpr QChar breakOpportunity(0x200B); // zero width space

    QString wrappable(const QString& text)
    {
        QString result;
        result.reserve(text.size() * 2);
        qsizetype wordLength = 0;
        for (const QChar c : text) {
            wordLength = c.isSpace() ? 0 : wordLength + 1;
            if (wordLength > longestUnbrokenWord)
                result += breakOpportunity;
            result += c;
        }
        return result;
    }

} // namespace

void QtMessageBoxes::showMessage(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, wrappable(text), QMessageBox::Ok, owner);
    // A file name such as "<b>.txt" is shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace orvandel
