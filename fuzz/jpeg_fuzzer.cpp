// The whole import of a JPEG file: load, the size check, sizing the target,
// drawing. Any Error is a correct refusal; a crash, a sanitizer report, a
// hang or runaway memory is a finding.
#include <cstddef>
#include <cstdint>

#include "pipeline/import/jpeg_reader.h"
#include "pipeline/import/picture_size.h"
#include "platform/error.h"

namespace {

// Drawing a legitimately huge picture takes seconds under the sanitizers
// and tells the fuzzer nothing new; such files are still loaded and checked.
constexpr std::int64_t kMaxDrawnPixels = std::int64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace greyport;
    try {
        const auto decoder = LoadJpeg(FileBytes(data, data + size));
        CheckPictureSize(decoder->width(), decoder->height());
        if (std::int64_t{decoder->width()} * decoder->height() > kMaxDrawnPixels) return 0;
        Bitmap target;
        target.setWidth(decoder->width());
        target.setHeight(decoder->height());
        decoder->drawInto(target);
    } catch (const Error&) {
    }
    return 0;
}
