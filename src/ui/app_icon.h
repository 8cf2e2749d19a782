#pragma once

#include <QIcon>

namespace greyport {

// The application's icon, a framed picture hanging by a cord from a nail, at
// the sizes the desktop installs it in.
QIcon AppIcon();

}  // namespace greyport
