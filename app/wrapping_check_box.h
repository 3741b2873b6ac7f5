#pragma once

#include <QCheckBox>

namespace orvandel {

// A check box whose caption wraps onto further lines when it is wider than
// the box, as a long question beside a check mark does on the form.
class WrappingCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box answers a click, the wrapped lines of the caption too.
    bool hitButton(const QPoint& position) const override;
};

} // namespace orvandel
