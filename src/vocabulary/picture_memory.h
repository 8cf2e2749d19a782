#pragma once

#include <cstdint>

namespace greyport {

// What drawing a picture holds: its pixels, width x height 8-bit as drawn
// (reduced, where it is), the file's bytes and the decoder's own buffers
// (PictureDecoder::workingBytes); and its EXIF orientation.
struct PictureMemory {
    int width = 0;
    int height = 0;
    std::int64_t fileBytes = 0;
    std::int64_t decoderBytes = 0;
    int orientation = 1;
};

}  // namespace greyport
