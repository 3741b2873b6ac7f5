/*
 * Builds the generator window's controls on an empty client widget and returns pointers to those
 * the window later reads or connects. First texts, limits and start choices come from the window
 * settings, while places and object names are fixed here. Small helpers create, name and place a
 * control in one expression, with one scale turning twips into pixels. Qt's parent widgets own the
 * controls, so the returned pointers hold only while the client lives.
 */
#include "app/form_controls.h"

#include "app/twips.h"
#include "app/wrapping_check_box.h"
#include "run/window_settings.h"
#include "words/window_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>
#include <utility>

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
        // The size is passed along because a string_view need not end in a zero.
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The values are bits that label() tests one by one: Underlined | Centred is 3 and sets both.
    enum LabelStyle { Plain = 0, Underlined = 1, Centred = 2 };

    // Returns the pointer it was given with its own type, so the caller can store a new control
    // without a cast. The control must already have its parent, since the place counts from that
    // parent's corner.
    template <typename Control>
    Control* place(Control* control, const char* name, const Twips& at, const TwipsScale& scale)
    {
        control->setObjectName(QString::fromLatin1(name));
        // Each number is rounded by itself: at 96 dpi { 600, 840, 612, 288 } becomes 40, 56 and a
        // size of 41 by 19 pixels.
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
            // Changing a copy of the label's own font keeps its family and size.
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
        // The owner deletes the group with its other children. A QButtonGroup is exclusive by
        // default, which is what clears the other options.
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
        // QLineEdit cuts a text that is already too long, so the limit must leave room for the
        // first text.
        if (maxLength > 0)
            control->setMaxLength(maxLength);
        // Callers choose the horizontal side only; the vertical centring is added here.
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
        // Within a dialog, an auto-default button could be pressed by Enter in a text box; this
        // keeps a run or a quit from starting that way.
        control->setAutoDefault(false);
        return control;
    }

} // namespace

// The controls are made in the form's order, which is also their tab order.
FormControls buildFormControls(QWidget& client)
{
    const TwipsScale scale(client);
    FormControls form;

    label(client, "lblSize", settings::sizeCaption, { 240, 240, 1332, 492 }, scale, Underlined);
    // Makes one row of the sector's size, its label and box sharing a top. Rows lie 480 twips
    // apart, 32 pixels at 96 dpi. The box alone is returned, as no later code reads the label.
    const auto extentBox = [&](const char* labelName, const char* boxName, const settings::TextSetting& extent,
                               int top) {
        label(client, labelName, extent.caption, { 240, top, 252, 252 }, scale);
        return textBox(client, boxName, extent.firstText, { 600, top, 612, 288 }, scale, extent.maxLength);
    };
    form.txtLength = extentBox("lblLength", "txtLength", settings::extents[0], 840);
    form.txtWidth = extentBox("lblWidth", "txtWidth", settings::extents[1], 1320);
    form.txtHeight = extentBox("lblHeight", "txtHeight", settings::extents[2], 1800);

    form.frmType = place(new QGroupBox(latin1(settings::region.caption), &client), "frmType",
                         { 1800, 840, 1692, 1212 }, scale);
    // The region options' names and places, in the order of their choices.
    constexpr std::array<std::pair<const char*, Twips>, 3> regionPlaces { {
        { "optSpiral", { 120, 240, 1092, 192 } },
        { "optCluster", { 120, 480, 1452, 312 } },
        { "optCore", { 120, 840, 1332, 204 } },
    } };
    // These places count from the frame's corner: optSpiral at 120, 240 in the frame at 1800, 840
    // lies at 1920, 1080 on the client.
    for (std::size_t i = 0; i < regionPlaces.size(); ++i) {
        const auto& [name, at] = regionPlaces[i];
        // The index ties name, caption and array slot to one choice. readRunRequest() uses the
        // same index to find the choice's value, so reordering one list alone would make an option
        // report another's value.
        form.optRegion[i] = option(*form.frmType, name, settings::region.choices[i].caption, at, scale,
                                   i == settings::region.firstChoice);
    }
    optionGroup(*form.frmType, "regionGroup", form.optRegion);

    const auto& frequency = settings::habitableFrequency;
    label(client, "lblFrequency", frequency.caption, { 3960, 240, 2772, 252 }, scale, Underlined);
    for (std::size_t i = 0; i < frequency.choices.size(); ++i) {
        // Names count from 1 and rows from 0: i = 6 gives optFrequency7 at top 480 + 240 * 6 =
        // 1920. The bytes need to last only for this pass, as place() copies the name.
        const QByteArray name = "optFrequency" + QByteArray::number(static_cast<int>(i) + 1);
        form.optFrequency[i] = option(client, name.constData(), frequency.choices[i].caption,
                                      { 3960, 480 + 240 * static_cast<int>(i), 2052, 192 }, scale,
                                      i == frequency.firstChoice);
    }
    optionGroup(client, "frequencyGroup", form.optFrequency);

    label(client, "lblTechLevel", settings::techLevel.caption, { 240, 2520, 972, 372 }, scale, Underlined | Centred);
    form.txtTechLevel = textBox(client, "txtTechLevel", settings::techLevel.firstText, { 600, 3000, 252, 288 }, scale,
                                settings::techLevel.maxLength, Qt::AlignHCenter);
    label(client, "lblFileName", settings::fileName.caption, { 1680, 2280, 1212, 252 }, scale, Underlined);
    form.txtFileName = textBox(client, "txtFileName", settings::fileName.firstText, { 1680, 2520, 1812, 288 }, scale,
                               settings::fileName.maxLength);

    // The height of 432 twips, 29 pixels at 96 dpi, leaves room for two lines of 8 point type; a
    // frequency option has 192 for its single line.
    form.chkScienceFantasy = place(new WrappingCheckBox(latin1(settings::scienceFantasy.caption), &client),
                                   "chkScienceFantasy", { 3960, 2520, 2052, 432 }, scale);
    form.chkScienceFantasy->setChecked(settings::scienceFantasy.atStart);

    // The buttons do nothing yet; MainForm connects their clicks once it has the returned form.
    form.cmdGo = button(client, "cmdGo", windowForm::generateCaption, { 2040, 3240, 1572, 372 }, scale);
    form.cmdQuit = button(client, "cmdQuit", "Quit", { 4560, 3240, 1092, 372 }, scale);
    return form;
}

} // namespace orvandel
