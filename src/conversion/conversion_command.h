#pragma once

#include <span>
#include <string>
#include <vector>

#include "conversion/addin_texts.h"
#include "conversion/conversion.h"
#include "conversion/picture_edit.h"
#include "conversion/settings.h"

namespace greyport {

// What a front end made an add-in from: the picture as opened, the edits
// made to it in order, the settings it rendered with and the texts it saves
// with. proposed: the texts the picture proposes on its own
// (Conversion::proposedTexts()), which greyport-cli takes where it is given
// none. addin: the picture is an add-in (OpenOutcome::addin), whose settings
// greyport-cli takes from RoundTripSettings where no option names them.
struct ConversionRecipe {
    std::string picture;
    OpenSettings open;
    bool addin = false;
    std::vector<PictureEdit> edits;
    RenderSettings settings;
    AddinTexts texts;
    AddinTexts proposed;
};

// A greyport-cli command line as its arguments (the program's name left
// out) and as one line for a POSIX shell.
struct CommandLine {
    std::vector<std::string> arguments;
    std::string line;
};

// The `greyport-cli convert` command that makes the same add-in as the
// recipe: the edits reduced to the command line's order (ReduceEdits), the
// options at the tool's defaults for the picture left out, the texts given
// where they differ from the proposed ones, and -o where the destination
// does.
CommandLine CommandFor(const ConversionRecipe& recipe);

// The arguments as a POSIX shell reads them back: each word as it is when
// it holds only letters, digits and _@%+=:,./- and single-quoted otherwise
// (a ' within as '\'').
std::string ShellLine(std::span<const std::string> words);

}  // namespace greyport
