#include "pipeline/import/png_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <spng.h>

#include "pipeline/import/exif_orientation.h"
#include "pipeline/import/png_greys.h"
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
    PictureNotes notes() const override { return {.orientation = orientation_, .texts = {}}; }

    void drawInto(Bitmap& target) override {
        if (target.pixelFormat() != PixelFormat::pf8bit || target.width() < width() || target.height() < height())
            throw std::invalid_argument("PNG drawn into a target that cannot hold it");
        if (started_) start();  // drawn before: read the file anew
        started_ = true;
        const bool interlaced = ihdr_.interlace_method != SPNG_INTERLACE_NONE;
        const int decoded = decodeRows(target, interlaced);
        if (!interlaced) fillWhite(target, decoded);
        for (int grey = 0; grey < 256; ++grey) {
            if (target.matchGrey(grey) != grey) {
                matchGreys(target);
                break;
            }
        }
    }

private:
    // Reads the signature and the chunks before the pixel data: an error
    // there fails the load.
    void start() {
        ctx_.reset(spng_ctx_new(0));
        if (!ctx_) throw std::bad_alloc();
        unread_ = {bytes_.span().data(), bytes_.span().size()};
        // A stream rather than a buffer: the decoder then reads the pixel data
        // in small pieces, so a file cut inside a large chunk still gives the
        // rows before the cut.
        Check(spng_set_png_stream(ctx_.get(), readStream, &unread_));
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

    struct Unread {
        const std::uint8_t* data;
        std::size_t size;
    };

    static int readStream(spng_ctx*, void* user, void* destination, std::size_t length) {
        auto* unread = static_cast<Unread*>(user);
        if (length > unread->size) return SPNG_IO_EOF;
        std::memcpy(destination, unread->data, length);
        unread->data += length;
        unread->size -= length;
        return 0;
    }

    // Decodes scanline after scanline into the target's rows; returns how
    // many were decoded. An error before the first one fails the draw; one
    // after it (a cut file, a damaged chunk further on) keeps what came.
    int decodeRows(Bitmap& target, bool interlaced) {
        const int started = spng_decode_image(ctx_.get(), nullptr, 0, SPNG_FMT_RAW, SPNG_DECODE_PROGRESSIVE);
        if (started != 0) Fail(started);
        const PngGreys greys(ihdr_, plte_, hasTrns_ ? &trns_ : nullptr);
        const std::size_t rowBits = std::size_t{ihdr_.width} * ChannelsOf(ihdr_.color_type) * ihdr_.bit_depth;
        std::vector<std::uint8_t> scanline((rowBits + 7) / 8);
        std::vector<std::uint8_t> passGreys(interlaced ? ihdr_.width : 0);
        int decoded = 0;
        for (;;) {
            spng_row_info row{};
            if (spng_get_row_info(ctx_.get(), &row) != 0) break;
            const int status = spng_decode_scanline(ctx_.get(), scanline.data(), scanline.size());
            if (status != 0 && status != SPNG_EOI) {
                if (decoded == 0) Fail(status);
                break;
            }
            // Interlaced passes fill the picture bit by bit: it starts white,
            // once a first row came and the earlier picture is given up.
            if (interlaced && decoded == 0) fillWhite(target, 0);
            std::uint8_t* out = target.ScanLine(static_cast<int>(row.row_num));
            if (interlaced) {
                const std::uint32_t start = kPassXStart[row.pass], step = kPassXStep[row.pass];
                const std::uint32_t count = (ihdr_.width + step - 1 - start) / step;
                greys.Convert(scanline.data(), count, passGreys.data());
                for (std::uint32_t k = 0; k < count; ++k) out[start + k * step] = passGreys[k];
            } else {
                greys.Convert(scanline.data(), ihdr_.width, out);
            }
            ++decoded;
            if (status == SPNG_EOI) break;
        }
        return decoded;
    }

    void fillWhite(Bitmap& target, int fromRow) const {
        for (int y = fromRow; y < height(); ++y) std::memset(target.ScanLine(y), 255, ihdr_.width);
    }

    // Greys become indices of a target whose palette is not the grey ramp.
    void matchGreys(Bitmap& target) const {
        for (int y = 0; y < height(); ++y) {
            std::uint8_t* row = target.ScanLine(y);
            for (int x = 0; x < width(); ++x) row[x] = target.matchGrey(row[x]);
        }
    }

    InputBytes bytes_;
    Unread unread_{};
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
