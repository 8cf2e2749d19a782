#pragma once

#include <cstdint>
#include <span>

namespace greyport {

// The orientation tag (0x0112) of the first directory of EXIF data: a TIFF
// header ("II*\0" or "MM\0*", optionally behind JPEG's "Exif\0\0") and the
// directory it points to. 1 (upright) when the tag is missing, holds a value
// outside 1 to 8, or the data is malformed; nothing outside exif is read.
int ExifOrientation(std::span<const std::uint8_t> exif);

// The same for a JPEG file: its first APP1 segment with EXIF data before the
// first scan.
int JpegExifOrientation(std::span<const std::uint8_t> jpeg);

}  // namespace greyport
