#include "vocabulary/picture_size.h"

#include <string>

#include "platform/error.h"

namespace greyport {

void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    if (width <= 0 || height <= 0) return;
    // Divided rather than multiplied, so no claimed size can overflow.
    const std::int64_t rowBytes = (width + 3) / 4 * 4;
    if (width > maxPixels / height || rowBytes > kMaxPictureBytes / height) RefusePictureSize(width, height);
}

void RefusePictureSize(std::int64_t width, std::int64_t height) {
    throw Error("Picture too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
}

}  // namespace greyport
