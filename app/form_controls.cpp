#include "app/form_controls.h"

#include "app/twips.h"
#include "app/wrapping_check_box.h"
#include "words/window_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace orvandel {

namespace {

    // Where a control sits, in twips from its container's corner.
    struct Twips {
        int left;
        int top;
        int width;
        int height;
    };

    QString latin1(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    enum LabelStyle { Plain = 0, Underlined = 1, Centred = 2 };

    template <typename Control>
    Control* place(Control* control, const char* name, const Twips& at, const TwipsScale& scale)
    {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(scale.rect(at.left, at.top, at.width, at.height));
        return control;
    }

    // Form labels wrap their caption onto the lines their height allows.
    QLabel* label(QWidget& parent, const char* name, std::string_view caption, const Twips& at,
                  const TwipsScale& scale, int style = Plain)
    {
        auto* control = place(new QLabel(latin1(caption), &parent), name, at, scale);
        control->setWordWrap(true);
        control->setAlignment(((style & Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        if (style & Underlined) {
            QFont font = control->font();
            font.setUnderline(true);
            control->setFont(font);
        }
        return control;
    }

    // Selecting one option of a group clears the others. Each group is named
    // explicitly: options are otherwise grouped with every option below their
    // parent, and the frame's regions would join the frequencies.
    template <std::size_t count>
    void optionGroup(QWidget& owner, const char* name, const std::array<QRadioButton*, count>& options)
    {
        auto* group = new QButtonGroup(&owner);
        group->setObjectName(QString::fromLatin1(name));
        for (QRadioButton* option : options)
            group->addButton(option);
    }

    // A text box of at most `maxLength` characters; 0 sets no limit.
    QLineEdit* textBox(QWidget& parent, const char* name, std::string_view text, const Twips& at,
                       const TwipsScale& scale, int maxLength, Qt::Alignment alignment = Qt::AlignLeft)
    {
        auto* control = place(new QLineEdit(latin1(text), &parent), name, at, scale);
        if (maxLength > 0)
            control->setMaxLength(maxLength);
        control->setAlignment(alignment | Qt::AlignVCenter);
        return control;
    }

    QRadioButton* option(QWidget& parent, const char* name, std::string_view caption, const Twips& at,
                         const TwipsScale& scale, bool selected = false)
    {
        auto* control = place(new QRadioButton(latin1(caption), &parent), name, at, scale);
        control->setChecked(selected);
        return control;
    }

    QPushButton* button(QWidget& parent, const char* name, std::string_view caption, const Twips& at,
                        const TwipsScale& scale)
    {
        auto* control = place(new QPushButton(latin1(caption), &parent), name, at, scale);
        control->setAutoDefault(false);
        return control;
    }

} // namespace

// The controls are made in the form's order, which is also their tab order.
FormControls buildFormControls(QWidget& client)
{
    const TwipsScale scale(client);
    FormControls form;

    namespace words = windowForm;
    label(client, "lblSize", words::sizeCaption, { 240, 240, 1332, 492 }, scale, Underlined);
    label(client, "lblLength", words::extentCaptions[0], { 240, 840, 252, 252 }, scale);
    form.txtLength = textBox(client, "txtLength", words::extentFirstText, { 600, 840, 612, 288 }, scale,
                             words::extentMaxLength);
    label(client, "lblWidth", words::extentCaptions[1], { 240, 1320, 252, 252 }, scale);
    form.txtWidth = textBox(client, "txtWidth", words::extentFirstText, { 600, 1320, 612, 288 }, scale,
                            words::extentMaxLength);
    label(client, "lblHeight", words::extentCaptions[2], { 240, 1800, 252, 252 }, scale);
    form.txtHeight = textBox(client, "txtHeight", words::extentFirstText, { 600, 1800, 612, 288 }, scale,
                             words::extentMaxLength);

    form.frmType = place(new QGroupBox(latin1(words::regionCaption), &client), "frmType",
                         { 1800, 840, 1692, 1212 }, scale);
    QWidget& frame = *form.frmType;
    form.optSpiral = option(frame, "optSpiral", words::regionCaptions[0], { 120, 240, 1092, 192 }, scale, true);
    form.optCluster = option(frame, "optCluster", words::regionCaptions[1], { 120, 480, 1452, 312 }, scale);
    form.optCore = option(frame, "optCore", words::regionCaptions[2], { 120, 840, 1332, 204 }, scale);
    optionGroup(frame, "regionGroup", std::array { form.optSpiral, form.optCluster, form.optCore });

    label(client, "lblFrequency", words::frequencyCaption, { 3960, 240, 2772, 252 }, scale, Underlined);
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "optFrequency" + QByteArray::number(i + 1);
        form.optFrequency[i] = option(client, name.constData(), words::frequencyOptions[i].caption,
                                      { 3960, 480 + 240 * i, 2052, 192 }, scale, i == words::firstFrequencyIndex);
    }
    optionGroup(client, "frequencyGroup", form.optFrequency);

    label(client, "lblTechLevel", words::techLevelCaption, { 240, 2520, 972, 372 }, scale, Underlined | Centred);
    form.txtTechLevel = textBox(client, "txtTechLevel", words::techLevelFirstText, { 600, 3000, 252, 288 }, scale,
                                words::techLevelMaxLength, Qt::AlignHCenter);
    label(client, "lblFileName", words::fileNameCaption, { 1680, 2280, 1212, 252 }, scale, Underlined);
    form.txtFileName = textBox(client, "txtFileName", words::fileNameFirstText, { 1680, 2520, 1812, 288 }, scale, 0);

    form.chkScienceFantasy = place(new WrappingCheckBox(latin1(words::scienceFantasyCaption), &client),
                                   "chkScienceFantasy", { 3960, 2520, 2052, 432 }, scale);
    form.chkScienceFantasy->setChecked(words::scienceFantasyAtStart);

    form.cmdGo = button(client, "cmdGo", words::generateCaption, { 2040, 3240, 1572, 372 }, scale);
    form.cmdQuit = button(client, "cmdQuit", "Quit", { 4560, 3240, 1092, 372 }, scale);
    return form;
}

} // namespace orvandel
