#pragma once

#include "app/form_controls.h"
#include "run/generator_session.h"

#include <QMainWindow>

#include <cstdint>

namespace orvandel {

class MessageBoxes;

// The generator window, titled with the program's title. It holds the settings of a run;
// "Generate Stars" appends one sector to the report file. Its dice are
// seeded once, when the window is made, and every run continues them.
class MainForm final : public QMainWindow {
    Q_OBJECT
public:
    // `clock` gives the date and time of each run's header.
    MainForm(MessageBoxes& boxes, std::uint64_t seed, Clock clock, QWidget* parent = nullptr);

    // What the window shows now, as a click on "Generate Stars" takes it.
    RunRequest runRequest() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void generateStars();
    void showMessage(const RunResult& result);
    void showAbout();

    MessageBoxes& boxes_;
    GeneratorSession session_;
    FormControls form_;
    QAction* exitItem_ = nullptr;
};

} // namespace orvandel
