// The panel of further settings beside the described radio buttons: a mode
// is in force either as the checked radio button of its group or, when it
// has none, as the item of the panel's list with every radio button of the
// group unchecked. Picking a mode that has a radio button checks it, so
// the described handler renders; clicking a radio button shows its mode in
// the list.
#include <QComboBox>
#include <QLayout>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

#include "ui/calibration_save.h"
#include "ui/settings_panel.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

// Checks the radio button of the mode, or unchecks the group where it has
// none: whether a button was newly checked (and its handler called).
template <typename Mode>
bool showRadio(const std::vector<std::pair<QRadioButton*, Mode>>& radios, Mode mode) {
    const auto found = std::find_if(radios.begin(), radios.end(), [mode](const auto& r) { return r.second == mode; });
    if (found == radios.end()) {
        // Each button lets go of its check alone, as the group would
        // otherwise keep one.
        for (const auto& radio : radios) {
            radio.first->setAutoExclusive(false);
            radio.first->setChecked(false);
            radio.first->setAutoExclusive(true);
        }
        return false;
    }
    if (found->first->isChecked()) return false;
    found->first->setChecked(true);
    return true;
}

}  // namespace

std::vector<std::pair<QRadioButton*, StretchMode>> TForm1::stretchRadios() const {
    return {{stretchnone, StretchMode::None},
            {stretch45, StretchMode::Aspect45},
            {stretchfit, StretchMode::Fit},
            {stretchfit45, StretchMode::Fit45},
            {stretchfull, StretchMode::Full}};
}

std::vector<std::pair<QRadioButton*, DitherMode>> TForm1::ditherRadios() const {
    return {{dithernone, DitherMode::None}, {ditherpattern, DitherMode::Pattern}, {ditherrandom, DitherMode::Random}};
}

// A checked radio button is the mode in force even before the panel's
// list follows it; the flags the panel has ticked count where the mode in
// force allows them.
RenderSettings TForm1::renderSettings() const {
    RenderSettings settings;
    panel_->readModes(settings);
    for (const auto& [radio, mode] : stretchRadios())
        if (radio->isChecked()) settings.stretch = mode;
    for (const auto& [radio, mode] : ditherRadios())
        if (radio->isChecked()) settings.tone.dither = mode;
    settings.tone.brightness = brighttrack->value();
    settings.tone.contrast = conttrack->value();
    panel_->readFlags(settings);
    panel_->readAsked(settings);
    return settings;
}

// Set on the controls before the handlers are attached, as the stored
// settings are, so nothing renders before a picture is open.
void TForm1::applyStart(const PictureCommand& start) {
    showSettings(start.render, start.autoOrient);
}

void TForm1::showSettings(const RenderSettings& settings, bool upright) {
    brighttrack->setValue(settings.tone.brightness);
    conttrack->setValue(settings.tone.contrast);
    showRadio(stretchRadios(), settings.stretch);
    showRadio(ditherRadios(), settings.tone.dither);
    panel_->apply(settings, upright);
}

// The dither shown on the controls as a choice of the user's: its radio
// button checked or its mode picked in the panel's list, whose handlers
// render and record it once.
void TForm1::chooseDither(DitherMode dither) {
    if (showRadio(ditherRadios(), dither)) return;
    panel_->findChild<QComboBox*>(QStringLiteral("ditherbox"))->setCurrentIndex(static_cast<int>(dither));
}

void TForm1::attachPanel() {
    for (QRadioButton* radio : {stretchnone, stretch45, stretchfit, stretchfit45, stretchfull, dithernone,
                                ditherpattern, ditherrandom})
        QObject::connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) panel_->showSettings(renderSettings());
        });
    // A mode picked that has a radio button checks it, and its described
    // handler renders; otherwise the handler of what the setting changes
    // does. Either way once.
    panel_->saveCalibration = [this](CalibrationKind kind, const ScreenGreys& greys) {
        SaveCalibrationAddin(this, *presenter_, memory().pictureFolder, kind, greys);
    };
    panel_->changed = [this](const SettingRow& row) {
        RenderSettings listed;
        panel_->readModes(listed);
        const bool stretchChecked = showRadio(stretchRadios(), listed.stretch);
        const bool ditherChecked = showRadio(ditherRadios(), listed.tone.dither);
        if (stretchChecked || ditherChecked) return;
        if (row.relayout) return stretchradioClick();
        ditherradioClick();
    };
}

void TForm1::showPanel(bool visible) {
    panel_->setVisible(visible);
    layout()->activate();  // the window takes its new size now, not at the next turn of the loop
    rememberChange();
}

}  // namespace greyport
