#pragma once

#include <array>
#include <optional>

namespace greyport {

// Each mode below has its row in the table of its kind (modes.h): a new
// mode is an enumerator here, at the end, and a row there.

// How the picture is placed on the 240 x 120 screen. The window's radio
// buttons offer the first five; Fill covers the screen, cutting off what
// lies beyond it.
enum class StretchMode { None, Aspect45, Fit, Fit45, Full, Fill };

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

// The greys, on the picture's 0..255 scale, that levels 1 and 2 look like on
// the organiser's screen: the viewer shows a level-1 pixel dark two thirds of
// the time and a level-2 pixel one third, which a slow liquid-crystal screen
// turns into greys of its own. 85 and 170, evenly spaced, unless measured.
// Valid when 0 < level1 < level2 < 255.
// byPatches: given as the numbers of the calibration add-in's patches rather
// than as greys, which a command line written back keeps; the greys are
// the same either way.
struct ScreenGreys {
    int level1 = 85;
    int level2 = 170;
    bool byPatches = false;
    friend bool operator==(const ScreenGreys&, const ScreenGreys&) = default;
};

// The grey each of the four levels shows: 0, level1, level2, 255.
using LevelGreys = std::array<int, 4>;
inline LevelGreys GreysOfLevels(const ScreenGreys& greys) { return {0, greys.level1, greys.level2, 255}; }

// The values of the window's controls that Render reads; the defaults are
// those of a freshly opened window. Serpentine makes error diffusion run
// every other row right to left; the other dithers ignore it. greys are
// those the dithers aim at (all but None, Pattern and Random, whose tables
// are fixed) and the screen image's palette.
struct ToneSettings {
    int brightness = 128;  // 0..256: the grey that maps to 128
    int contrast = 128;    // 0..256: 256 - contrast is the gain in 128ths
    DitherMode dither = DitherMode::Pattern;
    bool serpentine = false;
    ScreenGreys greys = {};
    friend bool operator==(const ToneSettings&, const ToneSettings&) = default;
};

// Sampling of the source onto the layout. linearLight makes Area average
// light intensities rather than grey values; Nearest picks one pixel and
// has nothing to average.
struct Sampling {
    Resample resample = Resample::Nearest;
    bool linearLight = false;
    friend bool operator==(const Sampling&, const Sampling&) = default;
};

// A rectangle of a picture's pixels: x, y its top-left pixel, width and
// height its size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// crop: the part of the picture (as it is after its edits) that the stretch
// mode lays out, as if it were the whole picture; none lays out all of it.
struct RenderSettings {
    StretchMode stretch = StretchMode::Fit45;
    ToneSettings tone;
    Sampling sampling = {};
    std::optional<PixelRect> crop;
    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace greyport
