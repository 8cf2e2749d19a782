// Any bytes as EXIF data and as the head of a JPEG file: the orientation
// parser must stay inside them and give a value from 1 to 8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pipeline/import/exif_orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const int orientation : {greyport::ExifOrientation(bytes), greyport::JpegExifOrientation(bytes)})
        if (orientation < 1 || orientation > 8) std::abort();
    return 0;
}
