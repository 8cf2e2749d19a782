#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "conversion/reduced_edits.h"
#include "conversion/settings.h"

namespace greyport {

// A conversion as a command line asks it, one picture aside: the values of
// the picture options (setting_rows.h), as a fresh window would have them
// where no option names them. given holds the options named (as "--dither"),
// so that an add-in converted again keeps its own picture for the others.
// A text left unset is the one the picture proposes.
struct PictureCommand {
    RenderSettings render = {};
    ReducedEdits edits = {};  // made in their fixed order, before the layout
    bool autoLevels = false;  // brightness and contrast chosen from the picture's layout
    bool autoOrient = true;   // photos turned upright by their EXIF orientation (--no-auto-orient: not)
    std::optional<std::string> title = {};
    std::optional<std::string> description = {};
    std::set<std::string, std::less<>> given = {};
};

// The settings the command renders a picture with: its own, or for an add-in
// (OpenOutcome::addin) those that give back its own screen
// (RoundTripSettings) where no option names them, shown in the command's
// screen greys.
RenderSettings SettingsFor(const PictureCommand& command, bool addin);

}  // namespace greyport
