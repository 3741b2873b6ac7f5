/*
 * Paints a check box in two steps, the style's mark first and then the caption, wrapped by this
 * class. Clicks are accepted over the same full area.
 */
#include "app/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvandel {

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The style draws the check mark alone; the caption is drawn wrapped in
    // the room the style leaves beside it.
    QStyleOptionButton markOnly = option;
    // Without its text and focus state the style draws neither a one-line caption nor a focus
    // frame around it; both follow below.
    markOnly.text.clear();
    markOnly.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, markOnly);

    // The full option is used here, not the emptied copy, so the style measures with the caption
    // present.
    const QRect captionRoom = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.drawItemText(captionRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), text(), QPalette::WindowText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = captionRoom;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& position) const
{
    // The style's usual click area may cover only the mark and a one-line caption.
    return rect().contains(position);
}

} // namespace orvandel
