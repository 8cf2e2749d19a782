#pragma once

#include <variant>

#include <QString>
#include <QStringList>

namespace greyport {

inline constexpr int kExitUsage = 2;

// What `greyport [PICTURE]` asks of the window: the absolute path of the
// picture to open first (empty for none), or, once --help, --version or a
// usage error has been printed, the status to exit with.
std::variant<QString, int> ParseWindowCommandLine(const QStringList& arguments);

}  // namespace greyport
