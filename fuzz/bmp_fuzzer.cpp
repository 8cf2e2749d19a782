#include <cstddef>
#include <cstdint>

#include "pipeline/import/bmp_reader.h"
#include "pipeline/import/picture_size.h"
#include "platform/bitmap.h"
#include "platform/error.h"

// Loads and draws any bytes as the import does. A refusal with the user's
// message is the expected end for most inputs; a crash, a sanitizer report,
// a hang or any other exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto picture = greyport::LoadBmp(greyport::FileBytes(data, data + size));
        greyport::CheckPictureSize(picture->width(), picture->height());
        greyport::Bitmap target;
        target.setSize(picture->width(), picture->height());
        picture->drawInto(target);
    } catch (const greyport::Error&) {
    }
    return 0;
}
