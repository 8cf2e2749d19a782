#pragma once

#include <span>
#include <string>
#include <vector>

#include "conversion/picture_command.h"

namespace greyport {

// The settings a person sets once for all pictures (the rows marked
// remembered: the modes, their flags, turning photos upright), as the words
// a front end keeps between runs: each that differs from a fresh command's,
// as a command line writes it.
std::vector<std::string> RememberedWords(const PictureCommand& command);

// Reads kept words back into the command as their rows read them, before a
// command line's options, which then win. A word that is no remembered
// option, or a value its row refuses (kept by another version), is passed
// over. None counts as given, so an add-in still keeps its own picture and
// a command line is refused only for what it gives.
void ReadRemembered(std::span<const std::string> words, PictureCommand& command);

// The command with its remembered settings back at a fresh command's and
// the others (the tone, the crop, the edits, the texts) as they are: what
// Reset Settings leaves.
PictureCommand WithRememberedReset(const PictureCommand& command);

}  // namespace greyport
