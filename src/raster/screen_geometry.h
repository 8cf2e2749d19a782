#pragma once

namespace greyport {

// The organiser's screen and the add-in's icon, in pixels. The pipeline draws
// at these sizes and the add-in file stores exactly these many pixels, so the
// code uses these numbers rather than sizes read back from the images.
inline constexpr int kScreenWidth = 240;
inline constexpr int kScreenHeight = 120;
inline constexpr int kIconWidth = 40;
inline constexpr int kIconHeight = 32;

}  // namespace greyport
