#include "app/main_form.h"

#include "app/about_notice.h"
#include "app/busy_pointer.h"
#include "app/message_boxes.h"
#include "app/form_reading.h"
#include "app/twips.h"
#include "words/program_title.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace orvandel {

namespace {

    constexpr int clientWidthTwips = 6312;
    constexpr int clientHeightTwips = 3876;

    // The classic 8 point dialog font, which the form's twips boxes are sized
    // for. Today's sans fonts run wider than the old dialog font did, so the
    // letters are narrowed so that every caption fits its box.
    QFont formFont()
    {
        QFont font(QStringLiteral("Sans Serif"), 8);
        font.setStyleHint(QFont::SansSerif);
        font.setStretch(QFont::Condensed);
        return font;
    }

} // namespace

MainForm::MainForm(MessageBoxes& boxes, std::uint64_t seed, Clock clock, QWidget* parent)
    : QMainWindow(parent), boxes_(boxes), session_(seed, std::move(clock))
{
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(QString::fromUtf8(programTitle.data(), static_cast<qsizetype>(programTitle.size())));
    // A fixed-size window: it can be moved, minimised and closed, not resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFont(formFont());
    client->setFixedSize(TwipsScale(*client).size(clientWidthTwips, clientHeightTwips));
    setCentralWidget(client);
    form_ = buildFormControls(*client);
    buildMenus();
    // The window keeps the size of its client area and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* box : client->findChildren<QLineEdit*>())
        box->installEventFilter(this);

    connect(form_.cmdGo, &QPushButton::clicked, this, &MainForm::generateStars);
    connect(form_.cmdQuit, &QPushButton::clicked, this, &QWidget::close);
}

void MainForm::buildMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    exitItem_ = fileMenu->addAction(QStringLiteral("E&xit"));
    exitItem_->setObjectName(QStringLiteral("mnuExitItem"));
    exitItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(exitItem_, &QAction::triggered, this, &QWidget::close);

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction* aboutItem = helpMenu->addAction(QStringLiteral("&About Orvandel"));
    aboutItem->setObjectName(QStringLiteral("mnuAboutItem"));
    connect(aboutItem, &QAction::triggered, this, &MainForm::showAbout);
}

// Ctrl+X ends the program even while a text box has the focus: the box must
// not claim the keys for cutting text.
bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == exitItem_->shortcut()) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

RunRequest MainForm::runRequest() const
{
    return readRunRequest(form_);
}

// One run: a refused input is told at once with the pointer untouched;
// otherwise the busy pointer shows until the report is written or has failed,
// and the outcome is told after the normal pointer is back.
void MainForm::generateStars()
{
    const RunRequest request = runRequest();
    if (const auto refused = session_.refusal(request)) {
        showMessage(*refused);
        return;
    }
    RunResult result;
    {
        const BusyPointer busy;
        result = session_.run(request);
    }
    showMessage(result);
}

void MainForm::showMessage(const RunResult& result)
{
    boxes_.showMessage(this, QString::fromStdString(result.title), QString::fromStdString(result.message));
}

void MainForm::showAbout()
{
    boxes_.showMessage(this, QString::fromLatin1(aboutTitle), aboutNotice());
}

} // namespace orvandel
