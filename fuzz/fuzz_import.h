#pragma once

// The import of one file as the fuzz targets run it: load, the size check,
// sizing the target, drawing. Refusing a file with the user's message is a
// correct end; a crash, a sanitizer report, a hang or runaway memory is a
// finding.
#include <cstddef>
#include <cstdint>

#include "pipeline/import/picture_decoder.h"
#include "pipeline/import/picture_size.h"
#include "platform/bitmap.h"
#include "platform/error.h"

namespace greyport {

// Pictures above maxDrawnPixels are loaded and checked but not drawn: drawing
// a legitimately huge picture takes seconds under the sanitizers and shows the
// fuzzer no new paths.
template <typename Loader>
int FuzzImport(Loader load, const std::uint8_t* data, std::size_t size, std::int64_t maxDrawnPixels) {
    try {
        const auto decoder = load(FileBytes(data, data + size));
        CheckPictureSize(decoder->width(), decoder->height());
        if (std::int64_t{decoder->width()} * decoder->height() > maxDrawnPixels) return 0;
        Bitmap target;
        target.setWidth(decoder->width());
        target.setHeight(decoder->height());
        decoder->drawInto(target);
    } catch (const Error&) {
    }
    return 0;
}

}  // namespace greyport
