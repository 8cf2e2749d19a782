#pragma once

#include <QString>

#include "conversion/calibration_addin.h"

class QWidget;

namespace greyport {

class MessagePresenter;

// Asks where to save the calibration add-in of the kind (for greys, where
// its kind takes them), proposing its name (CalibrationFileName) in the
// folder given, and writes it there; a file that is not an add-in is
// replaced only when the person says so, and a failure is shown in the
// error box.
void SaveCalibrationAddin(QWidget* parent, MessagePresenter& presenter, const QString& folder,
                          CalibrationKind kind = CalibrationKind::Coarse, const ScreenGreys& greys = {});

}  // namespace greyport
