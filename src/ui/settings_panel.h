#pragma once

#include <functional>

#include <QGroupBox>

#include <utility>
#include <vector>

#include "conversion/setting_rows.h"
#include "conversion/settings.h"

class QCheckBox;
class QComboBox;

namespace greyport {

// The further settings, below the described window while the user wants
// them: every stretch mode, sampling and dither mode of the tables of modes
// (their captions, the table's note as each item's tip), a check box for
// each flag of the setting rows beside the list whose mode lets it mean
// something (ticked and usable only there), and whether photos are turned
// upright when opened. The lists name the mode in force even when
// it is one of the window's radio buttons; the window keeps the two alike.
class SettingsPanel : public QGroupBox {
public:
    explicit SettingsPanel(QWidget* parent);

    // Called when the user changes a setting here (never for show* or
    // apply): a mode picked from a list, or a setting that needs the
    // picture laid out again (sampling, a flag beside it) or rendered again
    // (a flag beside the dither).
    std::function<void(StretchMode)> stretchPicked;
    std::function<void(DitherMode)> ditherPicked;
    std::function<void()> layoutChanged;
    std::function<void()> toneChanged;

    StretchMode stretch() const;
    DitherMode dither() const;
    Resample resample() const;
    // Sets the flags ticked on the settings; a flag is ticked only where
    // the mode in force allows it.
    void readFlags(RenderSettings& settings) const;
    bool upright() const;

    // Show the mode in force without calling back.
    void showStretch(StretchMode mode);
    void showDither(DitherMode mode);
    // Settings a caller sets as if the user had chosen them, without
    // calling back (the window's command line at start).
    void apply(const RenderSettings& settings, bool upright);

    // The render settings are usable once a picture is open; turning photos
    // upright is about opening one and always is.
    void enableRenderSettings(bool enabled);

private:
    void createControls();
    void attachHandlers();
    void updateAllowed();
    // The settings of the lists, as the flags' rows judge them.
    RenderSettings listed() const;

    QComboBox* stretchbox_;
    QComboBox* resamplebox_;
    QComboBox* ditherbox_;
    std::vector<std::pair<const SettingRow*, QCheckBox*>> flags_;
    QCheckBox* uprightbox_;
    bool renderEnabled_ = false;
};

}  // namespace greyport
