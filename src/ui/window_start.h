#pragma once

#include "conversion/settings.h"

namespace greyport {

// The settings the window opens with: those it describes, or those its
// command line gives (greyport --dither atkinson ...), set on the controls
// as if the user had chosen them. upright turns photos upright as they are
// opened (the panel's "Turn photos upright", --auto-orient).
struct WindowStart {
    RenderSettings render;
    bool upright = false;
};

}  // namespace greyport
