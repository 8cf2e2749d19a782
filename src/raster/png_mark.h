#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace greyport {

// The mark by which a PNG file that Greyport wrote (a preview, an icon, an
// export) is known again: a text chunk right after the header, keyword
// "Greyport", holding a checksum of the header and the image data. A copy
// that someone has edited and saved again carries other image data, so the
// mark no longer fits it and the file is the user's.

// The PNG file with the mark put in after its header chunk.
std::vector<std::uint8_t> WithGreyportMark(std::vector<std::uint8_t> png);

// True when bytes are a PNG file whose mark fits its header and image data.
// Any bytes may be given: a file that is cut, damaged or no PNG at all is
// simply not marked.
bool CarriesGreyportMark(std::span<const std::uint8_t> bytes);

}  // namespace greyport
