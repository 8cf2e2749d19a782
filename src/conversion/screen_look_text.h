#pragma once

#include <string>
#include <string_view>

#include "raster/screen_look.h"

namespace greyport {

// The page's toggle of the Screen Look (the window's menu item is the same
// words with its key's letter marked).
inline constexpr std::string_view kScreenLookCaption = "Screen Look";

// The window's dialog of its two colours.
inline constexpr std::string_view kScreenLookColoursCaption = "Screen Look Colours";

// The names of its two colours beside their fields.
inline constexpr std::string_view kLookTintCaption = "Ground";
inline constexpr std::string_view kLookInkCaption = "Dark pixels";

// What the Screen Look of the preview is, as the window's menu and the
// page's toggle tell it.
inline constexpr std::string_view kScreenLookTip =
    "Show the preview as the organiser's panel shows it: its tinted ground, its dark pixels' colour, the "
    "screen's greys and, from zoom 3 up, the gaps between its pixels";

// A look's colour as a command line writes it: six hexadecimal digits,
// red, green and blue, "B4BEA4".
std::string LookColourText(Colour colour);

// Reads "RRGGBB" (either case) into colour: the refusal in words, or empty.
std::string ReadLookColour(std::string_view text, Colour& colour);

}  // namespace greyport
