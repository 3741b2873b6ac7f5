/*
 * Checks the main window in the state it starts in, how it answers a few clicks and keys, and the
 * conversion from twips to pixels. The window tests share the WindowTest fixture and find controls
 * by object name, so renaming a control breaks them. The caption test measures text with inkSize
 * and compares it with the room that captionRoom or the control's own rectangle gives. TwipsScale
 * supplies the expected pixels of the layout test and is itself checked against fixed numbers at
 * the end, without a window.
 */
#include "app/twips.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>

namespace orvandel::testing {
namespace {

using WindowStart = WindowTest;

TEST_F(WindowStart, ShowsTheDefaultsOfARun)
{
    EXPECT_EQ(window.objectName(), "frmMainForm");
    EXPECT_EQ(window.windowTitle(), "Tolvane: Orvandel");

    const struct {
        const char* name;
        const char* text;
        // For txtFileName the expected limit is read from a fresh QLineEdit, so the row says that
        // the box keeps Qt's default limit.
        int maxLength;
    } boxes[] = {
        { "txtLength", "10", 3 },   { "txtWidth", "10", 3 }, { "txtHeight", "10", 3 },
        { "txtTechLevel", "10", 2 }, { "txtFileName", "sector-001.txt", QLineEdit().maxLength() },
    };
    for (const auto& box : boxes) {
        const auto* edit = control<QLineEdit>(box.name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), box.text) << box.name;
        EXPECT_EQ(edit->maxLength(), box.maxLength) << box.name;
    }

    for (const char* selected : { "optSpiral", "optFrequency4", "chkScienceFantasy" })
        EXPECT_TRUE(control<QAbstractButton>(selected)->isChecked()) << selected;
    // Naming the cleared buttons too shows that one region of three and one frequency of seven are
    // on, not merely that the default ones are.
    for (const char* cleared : { "optCluster", "optCore", "optFrequency1", "optFrequency2", "optFrequency3",
                                 "optFrequency5", "optFrequency6", "optFrequency7" })
        EXPECT_FALSE(control<QAbstractButton>(cleared)->isChecked()) << cleared;
}

TEST_F(WindowStart, CaptionsEveryControl)
{
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        { "lblSize", "Length, Width, Height, in Parsecs:" },
        { "lblLength", "X" },
        { "lblWidth", "Y" },
        { "lblHeight", "Z" },
        { "lblFrequency", "Frequency of Habitable Worlds:" },
        { "lblTechLevel", "Campaign's Tech Level:" },
        { "lblFileName", "Output filename:" },
        { "optSpiral", "Spiral Arm" },
        { "optCluster", "Globular Cluster" },
        { "optCore", "Galactic Core" },
        { "optFrequency1", "Common (+3)" },
        { "optFrequency2", "Likely (+2)" },
        { "optFrequency3", "Likely (+1)" },
        { "optFrequency4", "Scattered (+0)" },
        { "optFrequency5", "Scarce (-1)" },
        { "optFrequency6", "Scarce (-2)" },
        { "optFrequency7", "Rare (-3)" },
        { "chkScienceFantasy", "Include Science-Fantasy phenomena?" },
        { "cmdGo", "Generate Stars" },
        { "cmdQuit", "Quit" },
    };
    for (const auto& [name, caption] : captions) {
        QWidget* widget = control(name);
        ASSERT_NE(widget, nullptr);
        // QWidget has no text(), so the caption is read through QLabel or, for options, check box
        // and push buttons alike, through QAbstractButton. Each name in the table must therefore
        // belong to one of these two kinds.
        if (auto* label = qobject_cast<QLabel*>(widget))
            EXPECT_EQ(label->text(), caption) << name;
        else
            EXPECT_EQ(qobject_cast<QAbstractButton*>(widget)->text(), caption) << name;
    }
    EXPECT_EQ(control<QGroupBox>("frmType")->title(), "Type of region:");

    for (const char* underlined : { "lblSize", "lblFrequency", "lblTechLevel", "lblFileName" })
        EXPECT_TRUE(control<QLabel>(underlined)->font().underline()) << underlined;
    EXPECT_FALSE(control<QLabel>("lblLength")->font().underline());
    // alignment() is a set of flags; masking out the horizontal one leaves the vertical alignment
    // free.
    EXPECT_TRUE(control<QLabel>("lblTechLevel")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(control<QLineEdit>("txtTechLevel")->alignment() & Qt::AlignHCenter);
}

TEST_F(WindowStart, LimitsWhatCanBeTypedIntoTheBoxes)
{
    const struct {
        const char* name;
        QString typed;
        QString kept;
    } cases[] = {
        { "txtLength", "12345", "123" },
        { "txtWidth", "abcd", "abc" },
        { "txtHeight", "-5e9", "-5e" },
        { "txtTechLevel", "123", "12" },
        { "txtFileName", QString(300, QLatin1Char('a')), QString(300, QLatin1Char('a')) },
    };
    for (const auto& [name, typed, kept] : cases) {
        auto* box = control<QLineEdit>(name);
        // The boxes start filled: with "10" left in a box of three characters, only one more would
        // fit.
        box->clear();
        // Key events take the path of a user's typing, so the length limit cuts in: "12345" ends
        // as "123". Letters and signs must get through, as "abcd" giving "abc" shows, and the 300
        // letters of the file name must all stay.
        QTest::keyClicks(box, typed);
        EXPECT_EQ(box->text(), kept) << name;
    }
}

TEST_F(WindowStart, KeepsTheRegionsAndTheFrequenciesInTwoOptionGroups)
{
    auto* frame = control<QGroupBox>("frmType");
    // Qt by default makes radio buttons of one parent exclude each other, so the frame as parent
    // is what separates the regions from the frequencies.
    for (const char* region : { "optSpiral", "optCluster", "optCore" })
        EXPECT_EQ(control(region)->parentWidget(), frame) << region;

    const auto checked = [this](const char* name) { return control<QRadioButton>(name)->isChecked(); };
    // Relies on the defaults optSpiral and optFrequency4: the click has one button to clear in its
    // own group and one to leave alone in the other.
    click("optFrequency7");
    EXPECT_TRUE(checked("optFrequency7"));
    EXPECT_FALSE(checked("optFrequency4"));
    EXPECT_TRUE(checked("optSpiral")) << "a frequency leaves the region alone";

    click("optCluster");
    EXPECT_TRUE(checked("optCluster"));
    EXPECT_FALSE(checked("optSpiral"));
    EXPECT_TRUE(checked("optFrequency7")) << "a region leaves the frequency alone";
}

TEST_F(WindowStart, HasTheFileAndHelpMenus)
{
    auto* fileMenu = control<QMenu>("mnuFile");
    auto* helpMenu = control<QMenu>("mnuHelp");
    auto* exitItem = control<QAction>("mnuExitItem");
    auto* aboutItem = control<QAction>("mnuAboutItem");
    ASSERT_TRUE(fileMenu && helpMenu && exitItem && aboutItem);
    EXPECT_EQ(fileMenu->title(), "&File");
    EXPECT_EQ(helpMenu->title(), "&Help");
    EXPECT_EQ(exitItem->text(), "E&xit");
    EXPECT_EQ(exitItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(aboutItem->text(), "&About Orvandel");
    // The whole list is compared, so an added entry or separator, which is a QAction too, fails
    // here.
    EXPECT_EQ(fileMenu->actions(), QList<QAction*> { exitItem });
    EXPECT_EQ(helpMenu->actions(), QList<QAction*> { aboutItem });
}

TEST_F(WindowStart, IsLaidOutInTwipsAtTheScreensResolution)
{
    // The expected pixels are worked out at the window's own resolution, so the test does not
    // depend on the screen. At 96 dpi the central widget comes to 421 by 258.
    const TwipsScale scale(window);
    EXPECT_EQ(window.centralWidget()->size(), scale.size(6312, 3876));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window has a fixed size";

    // Spot checks of the form, one of them inside the region frame.
    EXPECT_EQ(control("txtTechLevel")->geometry(), scale.rect(600, 3000, 252, 288));
    // geometry() counts from the parent's corner, so 120 and 480 are measured inside frmType, not
    // from the window's edge.
    EXPECT_EQ(control("optCluster")->geometry(), scale.rect(120, 480, 1452, 312));
    EXPECT_EQ(control("optFrequency7")->geometry(), scale.rect(3960, 1920, 2052, 192));
    EXPECT_EQ(control("cmdQuit")->geometry(), scale.rect(4560, 3240, 1092, 372));
}

// The room a caption's letters take when it is wrapped at `width`, from the
// top of its first line to the lowest dot of ink (or underline) of its last.
QSize inkSize(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption wrapping;
    // WordWrap breaks between words only. A word wider than the room stays whole and shows up as
    // too much width.
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    qreal top = 0;
    QSize ink;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what gives the line its share of the text, so it must come before
        // textStart() and textLength() are read.
        line.setLineWidth(width);
        // The space at a line break leaves no ink; trimming keeps it out of the width.
        const QString words = text.mid(line.textStart(), line.textLength()).trimmed();
        // The rectangle is relative to the baseline, and QRect::bottom() is the last row inside
        // it, hence the + 1: letters standing on the baseline have bottom -1 and give 0 below it.
        int below = metrics.tightBoundingRect(words).bottom() + 1;
        if (font.underline())
            below = std::max(below, metrics.underlinePos() + metrics.lineWidth());
        // Keeps the widest line and the lowest ink so far. With an ascent of 11, a line height of
        // 14 and 3 pixels below the baseline, the first line reaches 0 + 11 + 3 = 14 and the
        // second 14 + 11 + 3 = 28.
        ink = ink.expandedTo(QSize(metrics.horizontalAdvance(words), qRound(top + line.ascent()) + below));
        top += line.height();
    }
    layout.endLayout();
    return ink;
}

// Asks the button's own style which part of the button is left for text beside the indicator, in
// the button's coordinates. `contents` must be the sub-element that matches the kind of button.
QRect captionRoom(QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // initFrom() takes over what every widget has, such as rectangle, state and font metrics, but
    // not a button's text.
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// Every caption is readable in full: its letters fit the room its control
// leaves for text, on as many lines as the control's height allows.
TEST_F(WindowStart, FitsEveryCaptionIntoItsControl)
{
    // Labels and the check box wrap their captions; options, buttons and the
    // frame's title stay on one line.
    enum Lines { OneLine, Wrapped };
    const auto expectFits = [](QWidget* control, const QString& text, const QRect& room, Lines lines) {
        constexpr int unbounded = 10000;
        // A caption that wraps betrays itself by too much height. One that must stay on one line
        // gets a width it will not reach, so that it is not broken and its full width meets the
        // check below.
        const QSize ink = inkSize(control->font(), text, lines == Wrapped ? room.width() : unbounded);
        EXPECT_LE(ink.width(), room.width()) << control->objectName().toStdString();
        EXPECT_LE(ink.height(), room.height()) << control->objectName().toStdString();
    };
    // findChildren() searches the whole tree below the central widget, so a label added later is
    // checked without being listed here.
    for (auto* label : window.centralWidget()->findChildren<QLabel*>())
        expectFits(label, label->text(), label->contentsRect(), Wrapped);
    for (auto* option : window.centralWidget()->findChildren<QRadioButton*>())
        expectFits(option, option->text(), captionRoom(*option, QStyle::SE_RadioButtonContents), OneLine);
    auto* check = control<QCheckBox>("chkScienceFantasy");
    expectFits(check, check->text(), captionRoom(*check, QStyle::SE_CheckBoxContents), Wrapped);
    for (auto* button : window.centralWidget()->findChildren<QPushButton*>()) {
        // The style's margin is taken off both sides while the height stays whole: a button 73
        // pixels wide with a margin of 6 leaves 61 for the caption.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        expectFits(button, button->text(), button->rect().adjusted(margin, 0, -margin, 0), OneLine);
    }
    auto* frame = control<QGroupBox>("frmType");
    expectFits(frame, frame->title(), frame->rect(), OneLine);
}

// A twip is 1/1440 inch, so pixels are twips * dpi / 1440, rounded to the nearest. The cases cover
// both directions: 6312 at 96 dpi is 420.8 and becomes 421, while 3876 is 258.4 and becomes 258.
TEST(TwipsScale, ConvertsTwipsToPixelsAtTheLogicalResolution)
{
    const struct {
        double dpi;
        int twips;
        int pixels;
    } cases[] = {
        { 96, 15, 1 }, { 96, 6312, 421 }, { 96, 3876, 258 }, { 96, 0, 0 },
        { 144, 6312, 631 }, { 144, 3876, 388 }, { 120, 1440, 120 },
    };
    for (const auto& [dpi, twips, pixels] : cases) {
        const TwipsScale scale(dpi, dpi);
        EXPECT_EQ(scale.x(twips), pixels) << twips << " twips at " << dpi << " dpi";
        EXPECT_EQ(scale.y(twips), pixels) << twips << " twips at " << dpi << " dpi";
    }
    // Unequal resolutions show that each axis uses its own: 150 twips are 10 pixels across at 96
    // dpi but 15 down at 144, and 300 twips are 20 and 30.
    EXPECT_EQ(TwipsScale(96, 144).rect(150, 150, 300, 300), QRect(10, 15, 20, 30));
}

} // namespace
} // namespace orvandel::testing
