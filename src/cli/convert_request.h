#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/reduced_edits.h"
#include "conversion/settings.h"

namespace greyport {

// Which of the render settings the command line names. An add-in converted
// again takes its round-trip settings (RoundTripSettings) for the others.
struct GivenSettings {
    bool stretch = false;
    bool resample = false;
    bool linearLight = false;
    bool dither = false;
    bool serpentine = false;
    bool brightness = false;
    bool contrast = false;
};

// One `convert` run: the pictures and what to do with each, as a freshly
// opened window would do it unless told otherwise. A text left unset takes
// what a drop of the picture proposes.
struct ConvertRequest {
    std::vector<std::string> inputs;  // pictures and folders of pictures
    std::optional<std::string> output;  // the add-in of a single picture, or a folder for all of them
    std::optional<std::string> title;
    std::optional<std::string> description;
    RenderSettings render;
    GivenSettings given;
    ReducedEdits edits;      // made in their fixed order, before the layout
    bool autoLevels = false;  // brightness and contrast chosen from each picture's layout
    bool autoOrient = false;  // turn pictures upright by their EXIF orientation, as the window does not

    bool recursive = false;  // folders with their sub-folders
    unsigned jobs = 0;       // pictures converted at once; 0 for one per available processor
    bool quiet = false;      // no progress line and no summary
    bool strict = false;     // a picture of damaged data fails rather than converts
    bool preview = false;    // a PNG of the screen beside each add-in
    int previewScale = 1;
    bool icon = false;  // a PNG of the icon beside each add-in
};

}  // namespace greyport
