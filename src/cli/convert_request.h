#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/picture_command.h"
#include "conversion/setting_rows.h"

namespace greyport {

// One `convert` run: the pictures and what to do with each, as a freshly
// opened window would do it unless told otherwise: the picture options as a
// command for each picture.
struct ConvertRequest {
    std::vector<std::string> inputs;  // pictures and folders of pictures
    std::optional<std::string> output;  // the add-in of a single picture, or a folder for all of them
    PictureCommand command = FreshCommand();

    bool recursive = false;  // folders with their sub-folders
    unsigned jobs = 0;       // pictures converted at once; 0 for one per available processor
    bool quiet = false;      // no progress line and no summary
    bool strict = false;     // a picture of damaged data fails rather than converts
    bool preview = false;    // a PNG of the screen beside each add-in
    int previewScale = 1;
    bool icon = false;  // a PNG of the icon beside each add-in
    bool frames = false;  // an add-in for every frame of an animation
};

}  // namespace greyport
