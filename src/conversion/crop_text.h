#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/render_settings.h"

namespace greyport {

// How the command lines refuse a crop ParseCrop cannot read.
inline constexpr std::string_view kCropFormRefusal = "takes X,Y,W,H: four whole numbers, W and H at least 1";

// A crop as the command lines write it: "X,Y,W,H", four decimal numbers,
// X and Y 0 or more, W and H 1 or more.
std::string CropText(const PixelRect& crop);

// The crop a text writes, or none when it is not of that form (signs,
// spaces and numbers past an int included).
std::optional<PixelRect> ParseCrop(std::string_view text);

}  // namespace greyport
