#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pipeline/settings.h"

namespace greyport {

// One `convert` run: the pictures and what to do with each, as a freshly
// opened window would do it unless told otherwise. A text left unset takes
// what a drop of the picture proposes.
struct ConvertRequest {
    std::vector<std::string> inputs;
    std::optional<std::string> output;
    std::optional<std::string> title;
    std::optional<std::string> description;
    RenderSettings render;
    bool invert = false;
    int rotations = 0;
    bool autoOrient = false;  // turn pictures upright by their EXIF orientation, as the window does not
};

}  // namespace greyport
