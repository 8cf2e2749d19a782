#pragma once

#include <QString>

namespace greyport {

// The application's title: the window's caption and that of every box.
inline const QString kAppTitle = QStringLiteral("Greyport");

}  // namespace greyport
