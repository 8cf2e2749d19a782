#pragma once

namespace greyport {

// How the picture is placed on the 240 x 120 screen.
enum class StretchMode { None, Aspect45, Fit, Fit45, Full };

// How mapped greys are reduced to the four levels.
enum class DitherMode { None, Pattern, Random };

// The values of the window's controls that Render reads; the defaults are
// those of a freshly opened window.
struct ToneSettings {
    int brightness = 128;  // 0..256: the grey that maps to 128
    int contrast = 128;    // 0..256: 256 - contrast is the gain in 128ths
    DitherMode dither = DitherMode::Pattern;
};

struct RenderSettings {
    StretchMode stretch = StretchMode::Fit45;
    ToneSettings tone;
};

}  // namespace greyport
