#include "pipeline/import/webp_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include <webp/decode.h>
#include <webp/demux.h>

#include "pipeline/import/exif_orientation.h"
#include "pipeline/import/frame_budget.h"
#include "pipeline/import/grey_rows.h"
#include "platform/error.h"
#include "platform/releasable_buffer.h"
#include "vocabulary/picture_size.h"

namespace greyport {

namespace {

// The file is handed to the decoder this much at a time, so that the rows
// of each step are turned into greys and their memory given back before
// the next step writes more.
constexpr std::size_t kStepBytes = 16 * 1024;

// libwebp's lossless decoder keeps the whole frame as 4-byte ARGB pixels
// until it is done, and a small file decodes in the one call that also
// writes every row of our RGB(A) copy (the library offers no grey output and
// no row callback for it); the grey picture follows. That is up to 9 bytes a
// pixel at once: a frame of more pixels than this is refused by the
// picture's size. At the line, 8000 x 6250 with alpha and three transforms,
// the command-line tool peaks at 445 MB in 1.5 s; a 16383 x 16383 frame of
// 32 bytes took 9 s and 2.1 GB before. Refused are lossless pictures of more
// than 50 megapixels (a 48-megapixel 8000 x 6000 photograph still passes),
// which lossy WebP, JPEG and PNG still carry.
constexpr std::int64_t kMaxLosslessPixels = 50'000'000;

// WebPBitstreamFeatures::format of a lossy and of a lossless frame (0 for
// an animation, whose frames may be either).
constexpr int kLossyFormat = 1;
constexpr int kLosslessFormat = 2;

const char* StatusText(VP8StatusCode status) {
    switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    case VP8_STATUS_INVALID_PARAM: return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR: return "bitstream error";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported feature";
    case VP8_STATUS_SUSPENDED: return "suspended";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "not enough data";
    default: return "unknown status";
    }
}

// The decoder stops with a user abort when rows of a lossy picture fail
// after its headers, as a damaged alpha chunk makes them; this program never
// aborts a decode of its own.
[[noreturn]] void Fail(VP8StatusCode status) {
    if (status == VP8_STATUS_USER_ABORT) throw Error("WebP image is not valid");
    throw Error(std::string("WebP error: ") + StatusText(status));
}

// Refuses a lossless frame of the bytes, width x height pixels, past the
// budget, naming the picture's size.
void checkLosslessBudget(const std::uint8_t* data, std::size_t size, std::int64_t pixels, int width, int height) {
    WebPBitstreamFeatures frame{};
    if (WebPGetFeatures(data, size, &frame) == VP8_STATUS_OK && frame.format == kLosslessFormat &&
        pixels > kMaxLosslessPixels)
        RefusePictureSize(width, height);
}

struct DemuxDelete {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
using Demux = std::unique_ptr<WebPDemuxer, DemuxDelete>;

struct AnimDecoderDelete {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};
using AnimDecoder = std::unique_ptr<WebPAnimDecoder, AnimDecoderDelete>;

struct IDecoderDelete {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The part of the file that holds the first frame, and where it lies on the canvas.
struct Frame {
    const std::uint8_t* data;
    std::size_t size;
    int x, y, width, height;
    bool alpha;
};

class WebpDecoder final : public PictureDecoder {
public:
    explicit WebpDecoder(InputBytes bytes) : bytes_(std::move(bytes)) {
        const VP8StatusCode status = WebPGetFeatures(bytes_.span().data(), bytes_.span().size(), &features_);
        if (status != VP8_STATUS_OK) Fail(status);
        if (!features_.has_animation)
            checkLosslessBudget(bytes_.span().data(), bytes_.span().size(),
                                std::int64_t{features_.width} * features_.height, width(), height());
        orientation_ = orientationTag();
        frames_ = frameCountOf();
    }

    int width() const override { return features_.width; }
    int height() const override { return features_.height; }
    PictureNotes notes() const override { return {.orientation = orientation_, .texts = {}, .damagedRow = {}}; }
    int frameCount() const override { return frames_; }
    void chooseFrame(int index) override { frame_ = index; }

    // The frame's RGB(A) rows written and not yet given back: all of them
    // for a lossless frame (or an animation's, which may be), decoded in one
    // piece with libwebp's own 4-byte pixels of the whole frame beside; for
    // a lossy one, the rows of one step of the file (the file's share of
    // rows, and a row of macroblocks more), counted for the whole canvas.
    std::int64_t workingBytes() const override {
        const std::int64_t channels = features_.has_alpha ? 4 : 3;
        const std::int64_t row = channels * features_.width;
        if (features_.format != kLossyFormat) return (row + 4 * std::int64_t{features_.width}) * features_.height;
        const auto size = static_cast<std::int64_t>(bytes_.span().size());
        const std::int64_t rows = std::int64_t{features_.height} * static_cast<std::int64_t>(kStepBytes) / size + 16;
        return row * std::min<std::int64_t>(rows, features_.height);
    }

private:
    void draw(PictureTarget& picture) override {
        if (frame_ > 0) return drawComposed(picture);
        const WebPData data{bytes_.span().data(), bytes_.span().size()};
        // Animations are read for their first frame only; a cut file gives
        // what it holds.
        const Demux demux(features_.has_animation ? WebPDemuxPartial(&data, nullptr) : nullptr);
        decodeFrame(firstFrame(demux.get()), picture);
    }

    // The EXIF chunk's orientation; a cut file may have lost the chunk.
    int orientationTag() const {
        const WebPData data{bytes_.span().data(), bytes_.span().size()};
        const Demux demux(WebPDemuxPartial(&data, nullptr));
        WebPChunkIterator chunk{};
        if (!demux || !WebPDemuxGetChunk(demux.get(), "EXIF", 1, &chunk)) return 1;
        const int orientation = ExifOrientation({chunk.chunk.bytes, chunk.chunk.size});
        WebPDemuxReleaseChunkIterator(&chunk);
        return orientation;
    }

    // The frames a cut file still holds whole; a still picture is one.
    int frameCountOf() const {
        if (!features_.has_animation) return 1;
        const WebPData data{bytes_.span().data(), bytes_.span().size()};
        const Demux demux(WebPDemuxPartial(&data, nullptr));
        if (!demux) return 1;
        int whole = 0;
        WebPIterator frame{};
        for (bool more = WebPDemuxGetFrame(demux.get(), 1, &frame) != 0; more; more = WebPDemuxNextFrame(&frame) != 0)
            whole += frame.complete;
        WebPDemuxReleaseIterator(&frame);
        return std::max(whole, 1);
    }

    // A later frame of an animation as libwebp's animation decoder composes
    // it on the canvas, drawn over white where it is transparent. The
    // decoder keeps two RGBA canvases, 8 bytes a pixel, so the canvas is
    // held to the lossless budget. Frames taken in order go on from the
    // last one decoded; each frame decoded costs the whole canvas.
    void drawComposed(PictureTarget& picture) {
        const std::int64_t canvas = std::int64_t{width()} * height();
        if (canvas > kMaxLosslessPixels) RefusePictureSize(width(), height());
        if (!animation_ || frame_ < decoded_) startAnimation();
        while (decoded_ <= frame_) {
            composed_ += canvas;
            if (composed_ > kMaxComposedPixels) RefuseComposedFrames(decoded_ + 1);
            int timestamp = 0;
            if (!WebPAnimDecoderGetNext(animation_.get(), &rgba_, &timestamp)) Fail(VP8_STATUS_BITSTREAM_ERROR);
            ++decoded_;
        }
        const std::size_t stride = static_cast<std::size_t>(width()) * 4;
        for (int y = 0; y < height(); ++y)
            picture.PutGreys(y, 0, width(), [&](std::uint8_t* greys) {
                GreysOfRgbaOverWhite(rgba_ + stride * static_cast<std::size_t>(y), 1, greys,
                                     static_cast<std::size_t>(width()));
            });
    }

    void startAnimation() {
        WebPAnimDecoderOptions options;
        if (!WebPAnimDecoderOptionsInit(&options)) Fail(VP8_STATUS_INVALID_PARAM);
        options.color_mode = MODE_RGBA;
        options.use_threads = 0;
        const WebPData data{bytes_.span().data(), bytes_.span().size()};
        animation_.reset(WebPAnimDecoderNew(&data, &options));
        if (!animation_) Fail(VP8_STATUS_BITSTREAM_ERROR);
        decoded_ = 0;
        composed_ = 0;
    }

    Frame firstFrame(WebPDemuxer* demux) const {
        if (!features_.has_animation)
            return {bytes_.span().data(), bytes_.span().size(), 0, 0, features_.width, features_.height, features_.has_alpha != 0};
        WebPIterator frame{};
        if (demux == nullptr || !WebPDemuxGetFrame(demux, 1, &frame)) Fail(VP8_STATUS_NOT_ENOUGH_DATA);
        const Frame first{frame.fragment.bytes, frame.fragment.size,
                          frame.x_offset,       frame.y_offset,
                          frame.width,          frame.height,
                          frame.has_alpha != 0};
        WebPDemuxReleaseIterator(&frame);
        // The demuxer already keeps frames inside the canvas; the rows below
        // are written by these numbers, so they are checked here as well.
        if (first.x + first.width > width() || first.y + first.height > height()) Fail(VP8_STATUS_BITSTREAM_ERROR);
        checkLosslessBudget(first.data, first.size, std::int64_t{first.width} * first.height, width(), height());
        return first;
    }

    // Decodes the frame a step of the file at a time into RGB or RGBA rows,
    // each row handed over as greys as soon as it is complete. An error
    // before the first row fails; one after it, or a cut file, keeps the rows
    // that came.
    void decodeFrame(const Frame& frame, PictureTarget& picture) const {
        const std::size_t channels = frame.alpha ? 4 : 3;
        const std::size_t stride = static_cast<std::size_t>(frame.width) * channels;
        ReleasableBuffer rgb(stride * static_cast<std::size_t>(frame.height));
        WebPDecBuffer output;
        if (!WebPInitDecBuffer(&output)) Fail(VP8_STATUS_INVALID_PARAM);
        output.colorspace = frame.alpha ? MODE_RGBA : MODE_RGB;
        output.is_external_memory = 1;
        output.u.RGBA.rgba = rgb.data();
        output.u.RGBA.stride = static_cast<int>(stride);
        output.u.RGBA.size = rgb.size();
        const std::unique_ptr<WebPIDecoder, IDecoderDelete> decoder(WebPINewDecoder(&output));
        if (!decoder) throw std::bad_alloc();

        int done = 0;
        for (std::size_t fed = 0; fed < frame.size;) {
            fed = std::min(frame.size, fed + kStepBytes);
            const VP8StatusCode status = WebPIUpdate(decoder.get(), frame.data, fed);
            int lastY = 0;
            if (WebPIDecGetRGB(decoder.get(), &lastY, nullptr, nullptr, nullptr) != nullptr && lastY > done) {
                for (int y = done; y < lastY; ++y) {
                    const std::uint8_t* pixels = rgb.data() + stride * static_cast<std::size_t>(y);
                    picture.PutGreys(frame.y + y, frame.x, frame.width, [&](std::uint8_t* greys) {
                        const auto count = static_cast<std::size_t>(frame.width);
                        if (frame.alpha)
                            GreysOfRgbaOverWhite(pixels, 1, greys, count);
                        else
                            GreysOfRgb<3>(pixels, greys, count);
                    });
                }
                rgb.Release(stride * static_cast<std::size_t>(done), stride * static_cast<std::size_t>(lastY));
                done = lastY;
            }
            if (status == VP8_STATUS_OK) break;
            if (status != VP8_STATUS_SUSPENDED) {
                if (done == 0) Fail(status);
                break;
            }
        }
        if (done == 0) Fail(VP8_STATUS_NOT_ENOUGH_DATA);
        if (done < frame.height) picture.NoteDamage(frame.y + done);
    }

    InputBytes bytes_;
    WebPBitstreamFeatures features_{};
    int orientation_ = 1;
    int frames_ = 1;
    int frame_ = 0;
    // The animation decoder and the frames it decoded, the last one's canvas
    // its own, and the pixels that cost.
    AnimDecoder animation_;
    int decoded_ = 0;
    std::uint8_t* rgba_ = nullptr;
    std::int64_t composed_ = 0;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadWebp(InputBytes bytes) { return std::make_unique<WebpDecoder>(std::move(bytes)); }

}  // namespace greyport
