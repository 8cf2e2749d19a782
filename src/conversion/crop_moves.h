#pragma once

#include <optional>

#include "conversion/picture_edit.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// What becomes of a crop as the user works on the picture, for a window
// that lets the crop be dragged, zoomed and turned with the picture. Each
// takes the size of the picture the crop lies in, and a crop inside it.

// The whole of a W x H picture, where a crop starts from.
PixelRect WholePicture(int width, int height);

// The crop on the same pixels after the edit of a W x H picture (the size
// before the edit): turned and mirrored with them; an invert leaves it.
PixelRect CropAfterEdit(const PixelRect& crop, PictureEdit edit, int width, int height);

// The crop moved by dx, dy pixels, as far as the picture lets it go.
PixelRect MovedCrop(const PixelRect& crop, int dx, int dy, int width, int height);

// The crop moved so that the picture follows a drag of dx, dy pixels across
// the 240 x 120 screen, laid out by the stretch mode: the crop goes the other
// way, by as many picture pixels as the layout puts in that many screen
// pixels (rounded towards zero), as far as the picture lets it go.
PixelRect DraggedCrop(const PixelRect& crop, StretchMode stretch, int dx, int dy, int width, int height);

// The crop zoomed about its centre: each step in (steps above 0) shows 4/5
// of it each way, rounded down, each step out 5/4, rounded up; never less
// than a pixel nor more than the picture, and moved back inside where the
// larger one would stick out.
PixelRect ZoomedCrop(const PixelRect& crop, int steps, int width, int height);

// No crop where it is the whole picture, so that zooming all the way out
// leaves none to write on a command line.
std::optional<PixelRect> CropOrNone(const PixelRect& crop, int width, int height);

// A wheel's steps on the preview: the crop, or the whole picture where there
// is none, zoomed (ZoomedCrop), and none again once it is the whole picture.
std::optional<PixelRect> WheelZoomedCrop(const std::optional<PixelRect>& crop, int steps, int width, int height);

}  // namespace greyport
