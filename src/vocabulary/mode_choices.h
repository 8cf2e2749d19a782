#pragma once

#include <span>
#include <string_view>

#include "vocabulary/render_settings.h"

namespace greyport {

// The modes as the front ends offer them. name is what the command line
// calls a mode, caption what a window or page shows it as (on a radio
// button, in a list), note the few words the command line's help says of it.
struct StretchChoice {
    StretchMode value{};
    std::string_view name, caption, note;
};

// serpentine: whether the dither can run every other row right to left,
// which only means something to a dither that works through the rows in
// order. aimsAtGreys: whether it aims at the screen's greys (measures a
// level's error against the grey the organiser shows for it) rather than
// keeping a fixed table of its own.
struct DitherChoice {
    DitherMode value{};
    std::string_view name, caption, note;
    bool serpentine = false;
    bool aimsAtGreys = false;
};

// linearLight: whether the sampling can average light intensities, which
// only means something to one that averages.
struct ResampleChoice {
    Resample value{};
    std::string_view name, caption, note;
    bool linearLight = false;
};

// Every mode of a kind, in the order of its enumeration.
std::span<const StretchChoice> StretchChoices();
std::span<const DitherChoice> DitherChoices();
std::span<const ResampleChoice> ResampleChoices();

const StretchChoice& ChoiceOf(StretchMode mode);
const DitherChoice& ChoiceOf(DitherMode mode);
const ResampleChoice& ChoiceOf(Resample mode);

}  // namespace greyport
