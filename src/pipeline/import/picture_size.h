#pragma once

#include <cstdint>

namespace greyport {

// Pictures above this many pixels are refused before anything their size is
// allocated, so a hostile header cannot exhaust memory.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

// Throws Error("Picture too large: W x H pixels") when width x height exceeds
// maxPixels.
void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels = kMaxPicturePixels);

// The same refusal for a reader that finds its data cannot back the size its
// header claims.
[[noreturn]] void RefusePictureSize(std::int64_t width, std::int64_t height);

}  // namespace greyport
