// Any bytes as a GIF whose frames are composed: every frame in turn, as a
// conversion of each frame takes them, then the frame the first byte
// names again from the start, each drawn over an earlier picture. Screens
// above 2^20 pixels are left out and the budget is smaller than the
// import's, which keeps the fuzzer's pace; composing is the same at any
// size.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pipeline/import/gif_frames.h"
#include "pipeline/import/gif_reader.h"
#include "vocabulary/picture_size.h"
#include "platform/error.h"

namespace {

constexpr std::int64_t kMostScreenPixels = std::int64_t{1} << 20;
constexpr std::int64_t kBudget = std::int64_t{1} << 24;

void drawFrame(greyport::PictureDecoder& decoder, int index) {
    decoder.chooseFrame(index);
    greyport::Bitmap target;
    target.setSize(decoder.width(), decoder.height());
    decoder.drawInto(target);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        greyport::GifFrames frames(bytes, kBudget);
        if (std::int64_t{frames.width()} * frames.height() > kMostScreenPixels) return 0;
        const auto decoder = greyport::LoadGif(greyport::FileBytes(data, data + size));
        greyport::CheckPictureSize(decoder->width(), decoder->height());
        const int count = decoder->frameCount();
        for (int index = 0; index < count; ++index) {
            frames.ComposeTo(index);
            greyport::Bitmap target;
            target.setSize(frames.width(), frames.height());
            greyport::PictureTarget picture(target, frames.width(), frames.height());
            frames.Draw(picture);
        }
        if (count > 1 && size > 0) drawFrame(*decoder, data[0] % count);
    } catch (const greyport::Error&) {
        // A refusal in the user's words is a correct end.
    }
    return 0;
}
