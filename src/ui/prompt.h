#pragma once

#include <QFont>

#include "raster/bitmap.h"

namespace greyport {

// Every kind of file the window opens, on two lines so that it fits the
// organiser's 240 pixels.
inline constexpr const char* kPromptText = "Drag+drop a BMP, GIF, JPG, PNG, WebP\nor add-in here";

// Writes the prompt into the screen image, centred, each line centred under
// the one before, as black text on an opaque white box, each pixel matched
// to the image's own greys.
void DrawPrompt(Bitmap& screen, const QFont& font);

}  // namespace greyport
