#pragma once

#include <QString>

class QWidget;

namespace greyport {

class MessagePresenter;

// Asks where to save the calibration add-in, proposing greys.adn in the
// folder given, and writes it there; a file that is not an add-in is
// replaced only when the person says so, and a failure is shown in the
// error box.
void SaveCalibrationAddin(QWidget* parent, MessagePresenter& presenter, const QString& folder);

}  // namespace greyport
