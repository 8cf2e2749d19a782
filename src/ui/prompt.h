#pragma once

#include <QFont>

#include "raster/bitmap.h"

namespace greyport {

inline constexpr const char* kPromptText = "Drag+drop a BMP, GIF or JPG here";

// Writes the prompt into the screen image, centred, as black text on an
// opaque white box, each pixel matched to the image's own greys.
void DrawPrompt(Bitmap& screen, const QFont& font);

}  // namespace greyport
