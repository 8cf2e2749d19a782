#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/picture_command.h"

namespace greyport {

// The settings a person sets once for all pictures (the rows marked
// remembered: the modes, their flags, turning photos upright, the screen's
// greys), as the words
// a front end keeps between runs: each that differs from a fresh command's,
// as a command line writes it.
std::vector<std::string> RememberedWords(const PictureCommand& command);

// Reads kept words back into the command as their rows read them, before a
// command line's options, which then win. A word that is no remembered
// option, or a value its row refuses (kept by another version), is passed
// over. None counts as given, so an add-in still keeps its own picture and
// a command line is refused only for what it gives.
void ReadRemembered(std::span<const std::string> words, PictureCommand& command);

// The command with its remembered settings back at a fresh command's (the
// screen's greys too, back at 85,170) and the others (the tone, the crop, the
// edits, the texts) as they are: what Reset Settings leaves.
PictureCommand WithRememberedReset(const PictureCommand& command);

// What Reset Settings does, as the window's menu and the page's button tell
// it.
inline constexpr std::string_view kResetSettingsTip =
    "Put the stretch, sampling, dither, their flags, turning photos upright and the screen's greys (85,170) back "
    "as they were at first";

}  // namespace greyport
