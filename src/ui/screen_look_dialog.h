#pragma once

#include <QDialog>

#include "raster/screen_look.h"

class QPushButton;

namespace greyport {

// Asks for the two colours of the Screen Look: a button for each, showing
// the colour and its RRGGBB, that opens a colour chooser. The colours are
// taken when the person says OK.
class ScreenLookDialog : public QDialog {
public:
    ScreenLookDialog(QWidget* parent, const ScreenLook& look);

    ScreenLook look() const { return look_; }

private:
    void choose(Colour& colour, QPushButton* button);
    static void showColour(QPushButton* button, Colour colour);

    ScreenLook look_;
};

}  // namespace greyport
