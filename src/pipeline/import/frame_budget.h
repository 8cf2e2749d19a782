#pragma once

#include <cstdint>

namespace greyport {

// The pixels an animation may draw, clear and copy, all its frames composed
// together, before it is refused as too large: sixteen pictures of the
// largest size the import takes. It holds for one frame taken and for every
// frame of one picture taken in turn alike, so that a small file of many
// frames over a large screen cannot cost more than that.
inline constexpr std::int64_t kMaxComposedPixels = std::int64_t{1} << 32;

// Throws Error("Animation too large: frames 1 to N draw more than 4294967296 pixels").
[[noreturn]] void RefuseComposedFrames(int frame, std::int64_t budget = kMaxComposedPixels);

}  // namespace greyport
