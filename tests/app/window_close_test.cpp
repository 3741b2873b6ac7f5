/*
 * Checks the ways to close the window, by button, menu and shortcut, and that the About entry
 * leaves it open. The fixture supplies a shown window, recorded message boxes and an empty current
 * folder, which the last test uses to see that no run began.
 */
#include "app/about_notice.h"
#include "core/version.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>

namespace orvandel::testing {
namespace {

using WindowClose = WindowTest;

TEST_F(WindowClose, QuitClosesTheWindow)
{
    click("cmdQuit");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowClose, FileExitClosesTheWindow)
{
    control<QAction>("mnuExitItem")->trigger();
    EXPECT_FALSE(window.isVisible());
}

// Ctrl+X is the Exit shortcut even where it would otherwise cut text: in a
// text box it ends the program and leaves the text where it is.
TEST_F(WindowClose, CtrlXClosesTheWindowFromAnyControl)
{
    // Each pass closes the window, so the next has to show and activate it again before it can
    // take keys.
    for (const char* focused : { "txtFileName", "txtLength", "cmdGo", "optSpiral" }) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, qtEventDeadline));
        QWidget* widget = control(focused);
        widget->setFocus();
        // With its text selected, a box would lose it to a cut; the button and the option fail the
        // cast and are skipped.
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            box->selectAll();
        const QString textBefore = control<QLineEdit>("txtFileName")->text();

        QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier);

        EXPECT_FALSE(window.isVisible()) << focused;
        EXPECT_EQ(control<QLineEdit>("txtFileName")->text(), textBefore) << focused;
        EXPECT_EQ(control<QLineEdit>("txtLength")->text(), "10") << focused;
    }
}

TEST_F(WindowClose, AboutShowsTheLegalNoticeAndChangesNothing)
{
    control<QAction>("mnuAboutItem")->trigger();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "About this program");
    const QString notice = boxes.shown[0].text;
    EXPECT_TRUE(notice.contains(QStringLiteral("Orvandel %1").arg(QString::fromLatin1(programVersion))));
    EXPECT_TRUE(notice.contains("Copyright (c) 2026 the Orvandel developers"));
    EXPECT_TRUE(notice.contains("MIT licence"));
    EXPECT_TRUE(window.isVisible());
    // The fixture counts each clock reading, so zero here and an empty folder mean that no report
    // was started.
    EXPECT_EQ(clockReadings, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace orvandel::testing
