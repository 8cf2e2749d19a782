#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "conversion/calibration_addin.h"
#include "conversion/settings.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace greyport {

// Asks for the screen's greys as the calibration add-in shows them: the
// number of the patch that blends into each field, or the grey beside it
// (as the finer add-in labels its patches), each shown as the other
// changes, with the greys chosen (or why they cannot be) and the warning
// of greys too close. Starts at the greys given and the patches nearest
// them, each field holding to the range of the greys' row; OK only for
// greys in order. Its buttons save the finer add-in
// around the greys chosen and the check add-in of them through save.
class ScreenGreysDialog : public QDialog {
public:
    using Save = std::function<void(CalibrationKind, const ScreenGreys&)>;

    ScreenGreysDialog(QWidget* parent, const ScreenGreys& greys, Save save = {});

    // The greys chosen, given by their patches where the numbers were set
    // last; none while they are out of order.
    std::optional<ScreenGreys> greys() const;

private:
    void addButtons();
    void patchesChanged();
    void greysChanged();
    void showGreys();

    QSpinBox* level1box_;
    QSpinBox* level2box_;
    QSpinBox* level1greybox_;
    QSpinBox* level2greybox_;
    QLabel* greyslabel_;
    QLabel* warninglabel_;
    QPushButton* finerbutton_;
    QPushButton* checkbutton_;
    QDialogButtonBox* buttons_;
    bool byPatches_;
    Save save_;
};

}  // namespace greyport
