#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"

namespace greyport {

// A picture file that has been loaded and can be drawn. Loading (the
// reader's Load function) checks the file and may fail without changing
// anything; drawing happens once the import has sized the target and may
// still fail.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the picture unscaled with its top left at (0, 0) into an 8-bit
    // 256-grey target of at least width() x height(), matching every colour
    // to its grey.
    virtual void drawInto(Bitmap& target) = 0;
};

using FileBytes = std::vector<std::uint8_t>;

}  // namespace greyport
