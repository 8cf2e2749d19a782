#pragma once

#include <string>
#include <vector>

#include "conversion/addin_texts.h"
#include "conversion/settings.h"

namespace greyport {

// What a front end has done to one picture, as greyport-cli convert can do
// it again: the file it was opened from and how, the edits since (only their
// sum matters: an even number of inverts undoes itself, four quarter turns
// come back round), the render settings and the add-in's texts, whose
// destination is where the add-in goes.
struct ConversionHistory {
    std::string input;
    bool autoOrient = false;
    bool inverted = false;
    int quarterTurns = 0;  // counter-clockwise, 0..3
    RenderSettings render;
    AddinTexts texts;
};

// The command that makes the same add-in: its arguments, the program's name
// first, and the same as one line for a POSIX shell, each argument quoted
// where the shell would otherwise change it.
struct ConversionCommand {
    std::vector<std::string> arguments;
    std::string shellLine;
};

// Settings left at the command line's defaults are not given; the texts
// always are, since the tool would otherwise propose its own.
ConversionCommand CommandLineFor(const ConversionHistory& history);

// The argument in single quotes, unless it holds only characters no POSIX
// shell treats specially (letters, digits and _ @ % + = : , . / -).
std::string ShellQuoted(const std::string& argument);

}  // namespace greyport
