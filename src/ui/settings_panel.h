#pragma once

#include <functional>

#include <QGroupBox>

#include <string>
#include <utility>
#include <vector>

#include "conversion/calibration_addin.h"
#include "conversion/setting_rows.h"
#include "conversion/settings.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;

namespace greyport {

// The further settings, below the described window while the user wants
// them: a list of every mode for each mode option of the setting rows
// (their captions, the table's note as each item's tip), a check box for
// each flag of the setting rows beside the list whose mode lets it mean
// something (ticked and usable only there), each setting of the rows that
// none of those shows as its value with the button that opens its own
// dialog (ValueDialogFor), and whether photos are turned upright when
// opened. The lists name the mode in force even when it is one of the
// window's radio buttons; the window keeps the two alike.
class SettingsPanel : public QGroupBox {
public:
    explicit SettingsPanel(QWidget* parent);

    // Called when the user changes a setting here (never for showSettings or
    // apply), with the row of the setting changed.
    std::function<void(const SettingRow&)> changed;
    // Called when the person asks the greys' dialog for the finer or the
    // check add-in of the greys chosen there.
    std::function<void(CalibrationKind, const ScreenGreys&)> saveCalibration;

    // Sets the modes the lists show on the settings.
    void readModes(RenderSettings& settings) const;
    // Sets the flags ticked on the settings; a flag is ticked only where
    // the mode in force allows it.
    void readFlags(RenderSettings& settings) const;
    // Sets the values the panel's dialogs gave on the settings.
    void readAsked(RenderSettings& settings) const;
    bool upright() const;

    // Asks for the row's setting in its dialog; a value the person gives is
    // shown and, once a picture is open, called back as a change.
    void ask(const SettingRow& row);

    // Show the settings' modes and flags without calling back.
    void showSettings(const RenderSettings& settings);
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
    void addList(const SettingRow& row, QFormLayout* form);
    void addAsked(const SettingRow& row, QFormLayout* form);

    // A setting its dialog asks for: the settings it was last given with,
    // and the label that shows its value.
    struct Asked {
        const SettingRow* row = nullptr;
        QLabel* shown = nullptr;
        PictureCommand given;
    };
    static std::vector<std::string> wordsOf(const Asked& asked);

    std::vector<std::pair<const SettingRow*, QComboBox*>> lists_;
    std::vector<std::pair<const SettingRow*, QCheckBox*>> flags_;
    std::vector<Asked> asked_;
    QCheckBox* uprightbox_;
    bool renderEnabled_ = false;
};

}  // namespace greyport
