#pragma once

#include <QDialog>

#include <optional>

#include "conversion/settings.h"

class QDialogButtonBox;
class QLabel;
class QSpinBox;

namespace greyport {

// Asks for the screen's greys as the calibration add-in shows them: the
// number of the patch that blends into each field, with the greys the two
// numbers stand for shown as they change (or why they cannot be). Each
// field holds to the patches whose greys lie within the range of the
// greys' row, and starts at the patch nearest the grey given; OK only for
// two numbers that give greys in order.
class ScreenGreysDialog : public QDialog {
public:
    ScreenGreysDialog(QWidget* parent, const ScreenGreys& greys);

    // The greys the two numbers stand for; none while they are out of order.
    std::optional<ScreenGreys> greys() const;

private:
    void showGreys();

    QSpinBox* level1box_;
    QSpinBox* level2box_;
    QLabel* greyslabel_;
    QDialogButtonBox* buttons_;
};

}  // namespace greyport
