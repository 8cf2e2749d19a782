#pragma once

#include <QFont>

namespace greyport {

// The window's font, which every control takes: the desktop's default sans
// at a pixel size at which every caption fits its control at the window's
// fixed places and sizes.
QFont WindowFont();

}  // namespace greyport
