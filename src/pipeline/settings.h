#pragma once

namespace greyport {

// Each mode below has its row in the table of its kind (modes.h): a new
// mode is an enumerator here, at the end, and a row there.

// How the picture is placed on the 240 x 120 screen.
enum class StretchMode { None, Aspect45, Fit, Fit45, Full };

// How mapped greys are reduced to the four levels. The window offers the
// first three; the rest are error diffusion (FloydSteinberg to SierraLite)
// and ordered thresholds (Bayer4 to BlueNoise), then direct binary search (Dbs).
enum class DitherMode {
    None,
    Pattern,
    Random,
    FloydSteinberg,
    Atkinson,
    Jarvis,
    Stucki,
    Burkes,
    Sierra,
    SierraTwoRow,
    SierraLite,
    Bayer4,
    Bayer8,
    BlueNoise,
    Dbs,
};

// How each layout pixel gets its grey from the source picture: Nearest takes
// the one source pixel at its middle (the window's way), Area the mean of
// the whole source area it covers.
enum class Resample { Nearest, Area };

// The values of the window's controls that Render reads; the defaults are
// those of a freshly opened window. Serpentine makes error diffusion run
// every other row right to left; the other dithers ignore it.
struct ToneSettings {
    int brightness = 128;  // 0..256: the grey that maps to 128
    int contrast = 128;    // 0..256: 256 - contrast is the gain in 128ths
    DitherMode dither = DitherMode::Pattern;
    bool serpentine = false;
};

// Sampling of the source onto the layout. linearLight makes Area average
// light intensities rather than grey values; Nearest picks one pixel and
// has nothing to average.
struct Sampling {
    Resample resample = Resample::Nearest;
    bool linearLight = false;
};

struct RenderSettings {
    StretchMode stretch = StretchMode::Fit45;
    ToneSettings tone;
    Sampling sampling = {};
};

}  // namespace greyport
