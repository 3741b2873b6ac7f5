#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace orvandel {

// The controls of the generator window that a run reads or a click reaches.
struct FormControls {
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* frmType = nullptr;
    // The options of each group, in the order of their setting's choices
    // (run/window_settings.h): optSpiral, optCluster, optCore, and
    // optFrequency1 "Common (+3)" .. optFrequency7 "Rare (-3)".
    std::array<QRadioButton*, 3> optRegion {};
    std::array<QRadioButton*, 7> optFrequency {};
    QLineEdit* txtTechLevel = nullptr;
    QLineEdit* txtFileName = nullptr;
    QCheckBox* chkScienceFantasy = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdQuit = nullptr;
};

// Places every label, box, option and button of the form on the client
// area, with its name, caption, initial text and limits, at the form's twips
// converted to pixels of the client area's screen.
FormControls buildFormControls(QWidget& clientArea);

} // namespace orvandel
