#pragma once

#include <span>
#include <string>

#include "pipeline/settings.h"

namespace greyport {

// One choice of a mode as the page offers it: the command line's name for
// it, which the page and the worker pass around, and the caption the page
// shows, the window's own where the window has the mode.
template <class Mode>
struct PageMode {
    const char* name;
    const char* caption;
    Mode mode;
};

// The page's lists of modes, in the order it shows them.
std::span<const PageMode<StretchMode>> StretchModes();
std::span<const PageMode<DitherMode>> DitherModes();
std::span<const PageMode<Resample>> Resamplings();

// The mode of a name from one of the lists; Error for an unknown name.
template <class Mode>
Mode ModeNamed(std::span<const PageMode<Mode>> modes, const std::string& name);

}  // namespace greyport
