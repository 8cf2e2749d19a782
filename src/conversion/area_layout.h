#pragma once

#include <optional>

#include "conversion/reduced_edits.h"
#include "conversion/settings.h"

namespace greyport {

// The layout a picture is opened for when it will be laid out by area alone:
// its stretch mode and crop, and whether the edits made after opening turn
// it an odd number of quarter turns.
struct AreaLayout {
    StretchMode stretch = StretchMode::Fit45;
    std::optional<PixelRect> crop;
    bool turned = false;
    friend bool operator==(const AreaLayout&, const AreaLayout&) = default;
};

// The area layout of a picture rendered with the settings after the edits;
// none when it is sampled otherwise. It follows from these alone, so that
// every front end decodes a picture alike for the same command.
std::optional<AreaLayout> AreaLayoutFor(const RenderSettings& render, const ReducedEdits& edits);

}  // namespace greyport
