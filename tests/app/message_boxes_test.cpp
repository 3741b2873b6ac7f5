/*
 * Runs the real Qt message boxes and checks their text, button, owner and size. Since showMessage
 * returns only once its box is closed, each test first arms a timer through answerNextMessageBox.
 * The timer fires inside the box's event loop, runs the test's checks and presses OK. Control then
 * returns to the test, whose inspected flag proves that the checks ran at all.
 */
#include "app/about_notice.h"
#include "app/main_form.h"
#include "app/message_boxes.h"
#include "support/wait_until.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace orvandel {
namespace {

// Waits, inside the box's own event loop, for the next message box to show,
// hands it to `inspect` and then presses its OK button as a user would.
void answerNextMessageBox(std::function<void(QMessageBox&)> inspect)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    const auto deadline = std::chrono::steady_clock::now() + testing::eventDeadline;
    // Captured by value, because this function has returned before the first tick. The test's own
    // lambda may hold references, as its locals outlive the blocking call.
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, deadline] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                timer->deleteLater();
                // Stopped before the checks and the click: should either process events, another
                // tick would answer the same box twice. The deferred deletion keeps the running
                // callback's captures alive.
                timer->stop();
                inspect(*box);
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "no message box showed";
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start();
}

TEST(QtMessageBoxes, ShowsTheTextAndTitleWithAnOkButtonUntilItIsPressed)
{
    QWidget owner;
    owner.show();
    bool inspected = false;
    answerNextMessageBox([&](QMessageBox& box) {
        inspected = true;
        EXPECT_EQ(box.windowTitle(), "Cannot Write Report");
        // A file name that looks like markup is shown as typed.
        EXPECT_EQ(box.text(), "Cannot open the output file \"<b>x</b>\": Permission denied");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.parentWidget(), &owner);
    });
    QtMessageBoxes().showMessage(&owner, "Cannot Write Report",
                                 "Cannot open the output file \"<b>x</b>\": Permission denied");
    EXPECT_TRUE(inspected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the box";
}

// A long file name is shown whole: the box wraps it instead of growing past
// the screen or cutting it off at its edge.
TEST(QtMessageBoxes, ALongFileNameIsWrappedWhole)
{
    QWidget owner;
    owner.show();
    const QString name = QStringLiteral("/home/referee/campaigns/") + QString(200, QLatin1Char('n')) + ".txt";
    const QString message = "Cannot open the output file \"" + name + "\": Permission denied";
    bool inspected = false;
    answerNextMessageBox([&](QMessageBox& box) {
        inspected = true;
        QString shown = box.text();
        // Zero-width spaces give a name without blanks places to wrap. They are invisible, so they
        // are taken out before comparing.
        shown.remove(QChar(0x200B));
        EXPECT_EQ(shown, message) << "every character of the name is there, in order";
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.frameGeometry().width(), screen.width());
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // The label may ask for half the screen plus 50 pixels: 450 on a screen 800 wide.
        EXPECT_LE(label->sizeHint().width(), screen.width() / 2 + 50);
        EXPECT_GE(label->heightForWidth(label->width()), 2 * label->fontMetrics().height()) << "wrapped";
    });
    QtMessageBoxes().showMessage(&owner, "Cannot Write Report", message);
    EXPECT_TRUE(inspected);
}

TEST(QtMessageBoxes, CarryTheAboutBoxOfTheWindow)
{
    QtMessageBoxes boxes;
    MainForm window(boxes, 1, [] { return LocalDateTime {}; });
    window.show();
    bool inspected = false;
    answerNextMessageBox([&](QMessageBox& box) {
        inspected = true;
        EXPECT_EQ(box.windowTitle(), "About this program");
        EXPECT_EQ(box.text(), aboutNotice());
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    });
    // The trigger blocks until the timer has pressed OK, so the flag can be read on the next line.
    window.findChild<QAction*>("mnuAboutItem")->trigger();
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace orvandel
