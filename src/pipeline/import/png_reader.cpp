#include "pipeline/import/png_reader.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <spng.h>

#include "pipeline/import/exif_orientation.h"
#include "pipeline/import/png_greys.h"
#include "pipeline/import/png_stream.h"
#include "platform/error.h"

namespace greyport {

namespace {

// Ancillary chunks (texts, colour profiles) are read whole and kept by the
// decoder; these bound what a hostile file can make it hold. Pixel data is
// not bounded by them.
constexpr std::size_t kMaxChunkBytes = std::size_t{16} << 20;
constexpr std::size_t kMaxChunkCache = std::size_t{32} << 20;

// Where each Adam7 pass starts and steps, across and down.
constexpr std::uint32_t kPassXStart[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr std::uint32_t kPassXStep[7] = {8, 8, 4, 4, 2, 2, 1};

[[noreturn]] void Fail(int code) { throw Error(std::string("PNG error: ") + spng_strerror(code)); }

void Check(int code) {
    if (code != 0) Fail(code);
}

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

std::size_t ChannelsOf(std::uint8_t colourType) {
    switch (colourType) {
    case SPNG_COLOR_TYPE_TRUECOLOR: return 3;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4;
    default: return 1;
    }
}

class PngDecoder final : public PictureDecoder {
public:
    explicit PngDecoder(InputBytes bytes) : bytes_(std::move(bytes)) { start(); }

    int width() const override { return static_cast<int>(ihdr_.width); }
    int height() const override { return static_cast<int>(ihdr_.height); }
    PictureNotes notes() const override { return {.orientation = orientation_, .texts = {}, .damagedRow = {}}; }

private:
    void draw(PictureTarget& picture) override {
        if (started_) start();  // drawn before: read the file anew
        started_ = true;
        decodeRows(picture);
    }

    // Reads the signature and the chunks before the pixel data: an error
    // there fails the load.
    void start() {
        ctx_.reset(spng_ctx_new(0));
        if (!ctx_) throw std::bad_alloc();
        stream_ = PngStream(bytes_.span());
        // A stream rather than a buffer: the decoder then reads the pixel data
        // in small pieces, so a file cut inside a large chunk still gives the
        // rows before the cut.
        Check(spng_set_png_stream(ctx_.get(), readStream, &stream_));
        Check(spng_set_chunk_limits(ctx_.get(), kMaxChunkBytes, kMaxChunkCache));
        Check(spng_get_ihdr(ctx_.get(), &ihdr_));
        const int plte = spng_get_plte(ctx_.get(), &plte_);
        if (plte != 0 && plte != SPNG_ECHUNKAVAIL) Fail(plte);
        const int trns = spng_get_trns(ctx_.get(), &trns_);
        if (trns != 0 && trns != SPNG_ECHUNKAVAIL) Fail(trns);
        hasTrns_ = trns == 0;
        // Only an eXIf chunk before the pixel data counts; one after it is
        // not read.
        spng_exif exif{};
        if (spng_get_exif(ctx_.get(), &exif) == 0)
            orientation_ = ExifOrientation({reinterpret_cast<const std::uint8_t*>(exif.data), exif.length});
        started_ = false;
    }

    static int readStream(spng_ctx*, void* user, void* destination, std::size_t length) {
        return static_cast<PngStream*>(user)->Read(static_cast<std::uint8_t*>(destination), length) ? 0 : SPNG_IO_EOF;
    }

    // Decodes scanline after scanline into the picture's rows. An error
    // before the first one fails the draw; one after it (a cut file, a
    // damaged chunk further on) keeps what came.
    void decodeRows(PictureTarget& picture) {
        const int started = spng_decode_image(ctx_.get(), nullptr, 0, SPNG_FMT_RAW, SPNG_DECODE_PROGRESSIVE);
        if (started != 0) Fail(started);
        const bool interlaced = ihdr_.interlace_method != SPNG_INTERLACE_NONE;
        const PngGreys greys(ihdr_, plte_, hasTrns_ ? &trns_ : nullptr);
        const std::size_t rowBits = std::size_t{ihdr_.width} * ChannelsOf(ihdr_.color_type) * ihdr_.bit_depth;
        std::vector<std::uint8_t> scanline((rowBits + 7) / 8);
        std::vector<std::uint8_t> passGreys(interlaced ? ihdr_.width : 0);
        for (bool first = true;; first = false) {
            spng_row_info row{};
            if (spng_get_row_info(ctx_.get(), &row) != 0) break;
            const int status = spng_decode_scanline(ctx_.get(), scanline.data(), scanline.size());
            if (status != 0 && status != SPNG_EOI) {
                if (first) Fail(status);
                picture.NoteDamage(static_cast<int>(row.row_num));
                break;
            }
            const auto y = static_cast<int>(row.row_num);
            if (interlaced) {
                if (first) picture.ClearToWhite();
                const std::uint32_t start = kPassXStart[row.pass], step = kPassXStep[row.pass];
                const std::uint32_t count = (ihdr_.width + step - 1 - start) / step;
                greys.Convert(scanline.data(), count, passGreys.data());
                picture.PutSpacedGreys(y, static_cast<int>(start), static_cast<int>(step), passGreys.data(), static_cast<int>(count));
            } else {
                picture.PutGreys(y, 0, width(), [&](std::uint8_t* out) { greys.Convert(scanline.data(), ihdr_.width, out); });
            }
            if (status == SPNG_EOI) break;
        }
    }

    InputBytes bytes_;
    PngStream stream_{{}};
    std::unique_ptr<spng_ctx, ContextFree> ctx_;
    spng_ihdr ihdr_{};
    spng_plte plte_{};
    spng_trns trns_{};
    bool hasTrns_ = false;
    int orientation_ = 1;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadPng(InputBytes bytes) { return std::make_unique<PngDecoder>(std::move(bytes)); }

}  // namespace greyport
