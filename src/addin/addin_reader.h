#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "raster/bitmap.h"

namespace greyport {

// What an add-in file holds that can be opened again.
struct AddinContents {
    std::string title;        // UTF-8, without control characters
    std::string description;  // UTF-8, without control characters
    Bitmap picture;           // 240 x 120, 256 greys, each pixel 0, 85, 170 or 255
    Bitmap icon;              // 40 x 32, one bit, black and white, as the window's ico
};

// Where the parts of an add-in file lie in its bytes, as the reader finds
// them; the header, the ends of the texts and the load length lie between.
struct AddinParts {
    std::span<const std::uint8_t> title;        // as stored, without the CR LF behind it
    std::span<const std::uint8_t> description;  // as stored, without the 0x00 behind it
    std::span<const std::uint8_t> icon;         // 32 rows of 5 bytes, a set bit black
    std::span<const std::uint8_t> program;      // the viewer block and the two planes behind it
};

// Reads an add-in file laid out as the writer lays it out: the texts as
// written, the picture from its two bit-planes (the viewer block is not
// checked, so files of another viewer open too). Throws Error("Not a picture
// add-in: <what is wrong>") for a file of another layout or whose sizes do
// not add up; nothing past the end of bytes is read.
AddinContents ReadAddin(std::span<const std::uint8_t> bytes);

// The parts of an add-in file, checked and refused as ReadAddin does.
AddinParts FindAddinParts(std::span<const std::uint8_t> bytes);

}  // namespace greyport
