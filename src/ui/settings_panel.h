#pragma once

#include <functional>

#include <QGroupBox>

#include "conversion/settings.h"

class QCheckBox;
class QComboBox;

namespace greyport {

// The further settings, below the described window while the user wants
// them: every stretch mode, sampling and dither mode of the tables of modes
// (their captions, the table's note as each item's tip), linear light and
// serpentine where the mode in force allows them, and whether photos are
// turned upright when opened. The lists name the mode in force even when
// it is one of the window's radio buttons; the window keeps the two alike.
class SettingsPanel : public QGroupBox {
public:
    explicit SettingsPanel(QWidget* parent);

    // Called when the user changes a setting here (never for show* or
    // apply): a mode picked from a list, or a setting that needs the
    // picture laid out again (sampling, linear light) or rendered again
    // (serpentine).
    std::function<void(StretchMode)> stretchPicked;
    std::function<void(DitherMode)> ditherPicked;
    std::function<void()> layoutChanged;
    std::function<void()> toneChanged;

    StretchMode stretch() const;
    DitherMode dither() const;
    // Linear light and serpentine count only where the mode allows them.
    Sampling sampling() const;
    bool serpentine() const;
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

    QComboBox* stretchbox_;
    QComboBox* resamplebox_;
    QCheckBox* linearbox_;
    QComboBox* ditherbox_;
    QCheckBox* serpentinebox_;
    QCheckBox* uprightbox_;
    bool renderEnabled_ = false;
};

}  // namespace greyport
