/*
 * Opens the same per-user ini store for each caller, who owns the object; QSettings writes pending
 * changes when destroyed.
 */
#include "ui/settings_store.h"

namespace greyport {

std::unique_ptr<QSettings> SettingsStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("greyport"),
                                       QStringLiteral("greyport"));
}

}  // namespace greyport
