// The panel of further settings beside the described radio buttons: a mode
// is in force either as the checked radio button of its group or, when it
// has none, as the item of the panel's list with every radio button of the
// group unchecked. Picking a mode that has a radio button checks it, so
// the described handler renders; clicking a radio button shows its mode in
// the list.
#include <QLayout>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

#include "ui/settings_panel.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

template <typename Mode>
QRadioButton* radioOf(const std::vector<std::pair<QRadioButton*, Mode>>& radios, Mode mode) {
    const auto found = std::find_if(radios.begin(), radios.end(), [mode](const auto& r) { return r.second == mode; });
    return found == radios.end() ? nullptr : found->first;
}

template <typename Mode>
std::vector<QRadioButton*> buttonsOf(const std::vector<std::pair<QRadioButton*, Mode>>& radios) {
    std::vector<QRadioButton*> buttons;
    for (const auto& radio : radios) buttons.push_back(radio.first);
    return buttons;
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

StretchMode TForm1::checkedStretch() const {
    const auto radios = stretchRadios();
    for (const auto& [radio, mode] : radios)
        if (radio->isChecked()) return mode;
    return panel_->stretch();
}

// The flags the panel has ticked count where the mode in force allows them.
RenderSettings TForm1::renderSettings() const {
    RenderSettings settings;
    settings.stretch = checkedStretch();
    settings.tone.brightness = brighttrack->value();
    settings.tone.contrast = conttrack->value();
    settings.tone.dither = panel_->dither();
    for (const auto& [radio, mode] : ditherRadios())
        if (radio->isChecked()) settings.tone.dither = mode;
    settings.sampling.resample = panel_->resample();
    settings.crop = crop_;
    panel_->readFlags(settings);
    return settings;
}

// A radio group with none checked: each button lets go of its check alone,
// as the group would otherwise keep one.
void TForm1::uncheckRadios(const std::vector<QRadioButton*>& radios) {
    for (QRadioButton* radio : radios) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

// Set on the controls before the handlers are attached, as the stored
// settings are, so nothing renders before a picture is open.
void TForm1::applyStart(const PictureCommand& start) {
    showSettings(start.render, start.autoOrient);
    firstSteps_ = start;
}

void TForm1::showSettings(const RenderSettings& settings, bool upright) {
    brighttrack->setValue(settings.tone.brightness);
    conttrack->setValue(settings.tone.contrast);
    const auto stretches = stretchRadios();
    if (QRadioButton* radio = radioOf(stretches, settings.stretch)) {
        radio->setChecked(true);
    } else {
        uncheckRadios(buttonsOf(stretches));
    }
    const auto dithers = ditherRadios();
    if (QRadioButton* radio = radioOf(dithers, settings.tone.dither)) {
        radio->setChecked(true);
    } else {
        uncheckRadios(buttonsOf(dithers));
    }
    panel_->apply(settings, upright);
}

void TForm1::attachPanel() {
    for (const auto& [radio, mode] : stretchRadios())
        QObject::connect(radio, &QRadioButton::toggled, this, [this, m = mode](bool checked) {
            if (checked) panel_->showStretch(m);
        });
    for (const auto& [radio, mode] : ditherRadios())
        QObject::connect(radio, &QRadioButton::toggled, this, [this, m = mode](bool checked) {
            if (checked) panel_->showDither(m);
        });
    panel_->stretchPicked = [this](StretchMode mode) {
        const auto radios = stretchRadios();
        if (QRadioButton* radio = radioOf(radios, mode)) return radio->setChecked(true);
        uncheckRadios(buttonsOf(radios));
        stretchradioClick();
    };
    panel_->ditherPicked = [this](DitherMode mode) {
        const auto radios = ditherRadios();
        if (QRadioButton* radio = radioOf(radios, mode)) return radio->setChecked(true);
        uncheckRadios(buttonsOf(radios));
        ditherradioClick();
    };
    panel_->layoutChanged = [this] { stretchradioClick(); };
    panel_->toneChanged = [this] { ditherradioClick(); };
}

void TForm1::showPanel(bool shown) {
    panel_->setVisible(shown);
    layout()->activate();  // the window takes its new size now, not at the next turn of the loop
}

}  // namespace greyport
