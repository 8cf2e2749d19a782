#include "pipeline/import/picture_size.h"

#include <string>

#include "platform/error.h"

namespace greyport {

void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    // Divided rather than multiplied, so no claimed size can overflow.
    if (width > 0 && height > 0 && width > maxPixels / height)
        RefusePictureSize(width, height);
}

void RefusePictureSize(std::int64_t width, std::int64_t height) {
    throw Error("Picture too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
}

}  // namespace greyport
