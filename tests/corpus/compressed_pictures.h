#pragma once

// The PNG, WebP and EXIF-oriented pictures of scripts/compare-addins, made
// with the libraries' own encoders.

#include <cstdint>
#include <vector>

#include "corpus/picture_content.h"

namespace greyport::corpus {

using Bytes = std::vector<std::uint8_t>;

enum class PngKind { Colour, Grey, Palette, ColourAlpha, Grey16, Interlaced };
Bytes Png(Size s, PngKind kind);

enum class WebpKind { Lossy, Lossless, Alpha };
Bytes Webp(Size s, WebpKind kind);

// The picture as it would be stored under EXIF orientation 1..8: the upright
// picture's pixels turned or mirrored the other way, so that turning the
// file upright gives the same picture for every orientation.
enum class OrientedFormat { Jpeg, Png, Webp };
Bytes Oriented(Size upright, int orientation, OrientedFormat format);

}  // namespace greyport::corpus
