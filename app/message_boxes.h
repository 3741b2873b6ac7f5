#pragma once

#include <QString>

class QWidget;

namespace orvandel {

// The window's modal messages: a text, a title and an OK button. The window
// speaks only through this, so its messages can be watched without a screen.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns once the user has closed the box.
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text) = 0;
};

// The real message boxes, modal over their owner.
class QtMessageBoxes final : public MessageBoxes {
public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
};

} // namespace orvandel
