#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeline/settings.h"

namespace greyport {

// A crop as the command lines write it: "X,Y,W,H", four decimal numbers,
// X and Y 0 or more, W and H 1 or more.
std::string CropText(const PixelRect& crop);

// The crop a text writes, or none when it is not of that form (signs,
// spaces and numbers past an int included).
std::optional<PixelRect> ParseCrop(std::string_view text);

}  // namespace greyport
