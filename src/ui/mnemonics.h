#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace greyport {

// The letters Alt takes in the window, for the menu bar's titles, every
// menu's items, the settings panel's captions and the dialogs' fields: one
// list, each caption with "&" before its letter, so that a letter is given
// in one place only and the captions themselves, the menus' table and the
// setting rows, stay plain words (the page and the manual page show them
// so). The window's menus test holds that no two of what shows at once
// share a letter.
std::span<const std::string_view> MnemonicCaptions();

// The caption as Qt shows it, with "&" before the letter the list gives it;
// a caption the list does not name takes no letter, and an "&" of its own
// is shown as it is.
QString WithMnemonic(std::string_view caption);

}  // namespace greyport
