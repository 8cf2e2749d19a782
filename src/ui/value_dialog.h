#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "conversion/calibration_addin.h"
#include "conversion/picture_command.h"

class QWidget;

namespace greyport {

struct SettingRow;

// The dialog of its own for a setting that no list, check box or slider
// shows: the caption of the button that opens it, the options that give
// the setting (its row's first; the screen's greys are given as greys or as
// the calibration add-in's patches, and written back as they were given),
// and how it asks. It opens window-modal at the settings in force and calls
// chosen with them changed as the person chose, never on Cancel; the
// window's own event loop goes on meanwhile (and a test can answer it).
// save writes a calibration add-in the dialog offers.
struct ValueDialog {
    using SaveCalibration = std::function<void(CalibrationKind, const ScreenGreys&)>;

    std::string_view button;
    std::vector<std::string_view> options;
    void (*ask)(QWidget* parent, const PictureCommand& current, const SaveCalibration& save,
                std::function<void(const PictureCommand&)> chosen) = nullptr;
};

// The dialog of a row's setting; std::logic_error for a row that has none.
ValueDialog ValueDialogFor(const SettingRow& row);

}  // namespace greyport
