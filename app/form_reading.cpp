#include "app/form_reading.h"

#include "run/window_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace orvandel {

namespace {

    // The options are asked in the setting's reading order; the first one
    // selected gives the value. When none of those asked is selected, the
    // last option in that order stands: it is never asked itself.
    template <typename Value, std::size_t count>
    Value chosen(const settings::ChoiceSetting<Value, count>& setting, const std::array<QRadioButton*, count>& options)
    {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const std::size_t asked = setting.readingOrder[i];
            if (options[asked]->isChecked())
                return setting.choices[asked].value;
        }
        return setting.otherwise().value;
    }

} // namespace

RunRequest readRunRequest(const FormControls& form)
{
    RunRequest request;
    request.lengthText = form.txtLength->text().toStdString();
    request.widthText = form.txtWidth->text().toStdString();
    request.heightText = form.txtHeight->text().toStdString();
    request.habitableFrequency = chosen(settings::habitableFrequency, form.optFrequency);
    request.regionType = chosen(settings::region, form.optRegion);
    request.includeScienceFantasy = form.chkScienceFantasy->isChecked();
    request.techLevelText = form.txtTechLevel->text().toStdString();
    request.outputFileName = form.txtFileName->text().toStdString();
    return request;
}

} // namespace orvandel
