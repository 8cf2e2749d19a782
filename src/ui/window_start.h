#pragma once

#include "conversion/reduced_edits.h"
#include "conversion/settings.h"

namespace greyport {

// The settings the window opens with: those it describes, or those its
// command line gives (greyport --dither atkinson ...), set on the controls
// as if the user had chosen them. upright turns photos upright as they are
// opened (the panel's "Turn photos upright", --auto-orient). The edits,
// render.crop and autoLevels are made on the first picture opened, in the
// command line's order, as if the user had made them there.
struct WindowStart {
    RenderSettings render;
    bool upright = false;
    ReducedEdits edits;
    bool autoLevels = false;
};

}  // namespace greyport
