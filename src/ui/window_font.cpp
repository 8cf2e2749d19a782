/*
 * Builds a sans font sized in pixels, so the screen's DPI does not change it.
 */
#include "ui/window_font.h"

namespace greyport {

namespace {
constexpr int kPixelSize = 10;
}

QFont WindowFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kPixelSize);
    return font;
}

}  // namespace greyport
