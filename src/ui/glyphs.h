#pragma once

#include <QPixmap>

namespace greyport {

// The 16 x 16 pictures under the two sliders, on a transparent background.
// Their white parts carry a dark shadow one pixel down and right, so they
// stand out on a light window background too.
QPixmap SunGlyph();       // a white disc with 32 single white dots as rays
QPixmap ContrastGlyph();  // a disc, left half black, right half white

}  // namespace greyport
