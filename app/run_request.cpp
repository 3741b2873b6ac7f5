#include "app/run_request.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace orvandel {

namespace {

    // The options are asked from "Common (+3)" down to "Scarce (-2)"; the
    // first one selected gives the frequency. When none of these six is
    // selected the worlds are rare: "Rare (-3)" itself is never asked.
    std::int32_t habitableFrequency(const FormControls& form)
    {
        for (std::int32_t i = 0; i < 6; ++i) {
            if (form.optFrequency[i]->isChecked())
                return 3 - i;
        }
        return -3;
    }

    // Spiral arm first, then the galactic core; otherwise a globular cluster.
    RegionType regionType(const FormControls& form)
    {
        if (form.optSpiral->isChecked())
            return RegionType::SpiralArm;
        if (form.optCore->isChecked())
            return RegionType::GalacticCore;
        return RegionType::GlobularCluster;
    }

} // namespace

RunRequest readRunRequest(const FormControls& form)
{
    RunRequest request;
    request.lengthText = form.txtLength->text().toStdString();
    request.widthText = form.txtWidth->text().toStdString();
    request.heightText = form.txtHeight->text().toStdString();
    request.habitableFrequency = habitableFrequency(form);
    request.regionType = regionType(form);
    request.includeScienceFantasy = form.chkScienceFantasy->isChecked();
    request.techLevelText = form.txtTechLevel->text().toStdString();
    request.outputFileName = form.txtFileName->text().toStdString();
    return request;
}

} // namespace orvandel
