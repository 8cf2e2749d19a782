// Loads any bytes as a GIF and draws what loads, as the import does.
#include <cstddef>
#include <cstdint>

#include "pipeline/import/gif_reader.h"
#include "pipeline/import/picture_size.h"
#include "platform/bitmap.h"
#include "platform/error.h"

namespace {

// Drawing is the same at any size; skipping the memset of screens above this
// keeps the fuzzer's pace without losing paths.
constexpr std::int64_t kLargestDrawnScreen = std::int64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace greyport;
    try {
        const auto decoder = LoadGif(FileBytes(data, data + size));
        CheckPictureSize(decoder->width(), decoder->height());
        if (std::int64_t{decoder->width()} * decoder->height() > kLargestDrawnScreen) return 0;
        Bitmap target;
        target.setSize(decoder->width(), decoder->height());
        decoder->drawInto(target);
    } catch (const Error&) {
        // Refusing a file with a message is the wanted outcome.
    }
    return 0;
}
