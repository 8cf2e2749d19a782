#pragma once

#include "conversion/picture_command.h"

namespace greyport {

// The settings the next picture opens with once an add-in was on show. An
// add-in is shown with the settings that give back its own picture (no
// stretch, no dither, not turned upright), which are not the person's
// choice: of each setting, what the person changed while the add-in was on
// show (now differs there from addinOwn) is kept, and every other goes back
// to what was in force before the add-in opened. Setting by setting as the
// rows write them, so a setting that gains a row follows the rule.
PictureCommand SettingsAfterAddin(const PictureCommand& before, const PictureCommand& addinOwn,
                                  const PictureCommand& now);

}  // namespace greyport
