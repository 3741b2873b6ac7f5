#pragma once

#include "app/main_form.h"
#include "app/message_boxes.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace orvandel::testing {

// The event deadline in the milliseconds that Qt's waits take.
inline constexpr int qtEventDeadline = static_cast<int>(std::chrono::milliseconds(eventDeadline).count());

inline const LocalDateTime fixedTime { 2026, 12, 16, 21, 7, 44 };
inline const char* const fixedHeader = "-----\r\nTolvane: Orvandel\r\nGenerated on: 12/16/2026 9:07:44 PM\r\n\r\n";

// A message box as the window showed it, and whether the busy pointer was
// still showing at that moment.
struct ShownMessage {
    QString title;
    QString text;
    bool pointerBusy = false;
};

// Message boxes that are recorded and closed at once.
class RecordingBoxes final : public MessageBoxes {
public:
    void showMessage(QWidget*, const QString& title, const QString& text) override
    {
        shown.push_back({ title, text, QGuiApplication::overrideCursor() != nullptr });
    }
    std::vector<ShownMessage> shown;
};

// Makes a folder the current one while it lives, so that the window's default
// relative file name lands in it.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

// The window on screen, working in a fresh folder, with recorded message
// boxes, dice seeded with `seed` and a clock that notes when a run reads it.
class WindowTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t seed = 42;

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, qtEventDeadline));
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name)
    {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    // A click near the left edge, where an option's indicator is.
    void click(const char* name)
    {
        auto* button = control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    void setText(const char* name, const QString& text) { control<QLineEdit>(name)->setText(text); }

    std::string report(const std::string& name = "sector-001.txt") const { return readFile(folder.file(name)); }

    TempDir folder;
    CurrentFolder inFolder { folder.path() };
    RecordingBoxes boxes;
    int clockReadings = 0;
    bool busyDuringRun = false;
    MainForm window { boxes, seed, [this] {
                         ++clockReadings;
                         const QCursor* pointer = QGuiApplication::overrideCursor();
                         busyDuringRun = pointer && pointer->shape() == Qt::WaitCursor;
                         return fixedTime;
                     } };
};

} // namespace orvandel::testing
