#pragma once

#include "raster/bitmap.h"
#include "raster/palette.h"

namespace greyport {

// How the organiser's reflective panel looks: the colour of its ground,
// where a pixel is off (white), and of a pixel fully on (black). The
// defaults are a pale grey-green ground and a blue-black ink, as the
// one-bit liquid-crystal panels of such organisers look in daylight; they
// are set by eye, not measured, and a person may set their own.
struct ScreenLook {
    Colour tint{0xB4, 0xBE, 0xA4};
    Colour ink{0x1E, 0x26, 0x2C};
    friend bool operator==(const ScreenLook&, const ScreenLook&) = default;
};

// From this zoom up each pixel is drawn a pixel short of its block, right
// and below, so that the ground shows between pixels as it does on the
// panel; at zoom 1 and 2 a gap would take too much of the picture.
inline constexpr int kLeastGapZoom = 3;

// The grey of the gap beside a pixel of a grey: halfway from it to the
// ground (grey + (255 - grey) div 2), as the ground glimpsed through a
// gap narrower than a screen pixel's would look, rather than the bare
// ground, which at zoom 3 would wash out half the picture.
int GapGrey(int grey);

// The colour the panel shows for a grey: ink and tint mixed by it, 0 all
// ink, 255 all tint, each channel rounded to nearest.
Colour LookColour(const ScreenLook& look, int grey);

// The 4-level screen image (its palette the grey each level shows, as the
// screen's greys give it) as the panel shows it, zoom times as large: each
// pixel a zoom x zoom block in the look's colour of its level's grey, and
// from kLeastGapZoom up the last column and row of each block its gap's
// (GapGrey). An indexed bitmap whose palette is the four levels' colours,
// then their gaps'.
Bitmap ScreenLookPicture(const Bitmap& screen, const ScreenLook& look, int zoom);

}  // namespace greyport
