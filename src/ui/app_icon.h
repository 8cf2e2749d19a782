#pragma once

#include <QIcon>

namespace greyport {

// The application's icon at 16 x 16 and 32 x 32: a framed picture hanging by
// a cord on a wall.
QIcon AppIcon();

}  // namespace greyport
