#pragma once

#include <QSettings>

#include <memory>

namespace greyport {

// The window's store in the user's settings: greyport/greyport.ini in the
// configuration folder ($XDG_CONFIG_HOME, else ~/.config, on Linux).
std::unique_ptr<QSettings> SettingsStore();

}  // namespace greyport
