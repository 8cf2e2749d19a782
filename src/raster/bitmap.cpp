/*
 * Stores indexed pixels in one padded block and keeps beside it a 256-entry table from grey to
 * nearest palette index. That table is derived from palette and format together, so a change to
 * either has to rebuild it before colours are matched again. Format and palette changes send
 * pixels through colour, from old index to colour to grey to new index. Resizing copies indexes
 * unchanged, since the palette stays. Moves and move assignment rest on one member-wise swap, and
 * copy assignment on a copy that is then moved in.
 */
#include "raster/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/error.h"
#include "platform/fresh_memory.h"
#include "raster/bytes_for_overwrite.h"

namespace greyport {

namespace {

// Built on first use and shared from then on, so a default bitmap allocates no palette of its own
// and rebuildMatchTable can recognise the ramp by pointer before comparing entries.
const std::shared_ptr<const Palette>& greyRamp256() {
    static const auto ramp = [] {
        Palette p(256);
        for (int k = 0; k < 256; ++k) {
            const auto v = static_cast<std::uint8_t>(k);
            p[static_cast<std::size_t>(k)] = {v, v, v};
        }
        return std::make_shared<const Palette>(std::move(p));
    }();
    return ramp;
}

Colour entryOf(const Palette& palette, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) return kBlack;
    return palette[static_cast<std::size_t>(index)];
}

// Zero bytes give a null pointer, so a bitmap with no width or no height holds no pixel memory;
// callers test for null before filling or copying.
std::unique_ptr<std::uint8_t[]> allocate(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    // Every pixel is written before it is read, so its pages can be readied
    // for writing.
    auto pixels = BytesForOverwrite(bytes);
    PrepareFreshMemory(pixels.get(), bytes);
    return pixels;
}

}  // namespace

Bitmap::Bitmap() : palette_(greyRamp256()) { rebuildMatchTable(); }

// The grey ramp exists once any bitmap does, so making the emptied one cannot
// fail.
Bitmap::Bitmap(Bitmap&& other) noexcept : Bitmap() { swap(other); }

// The old content ends up in taken and is freed on return, while other is left empty. Moving a
// bitmap onto itself keeps its content, as it passes through taken and back.
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    Bitmap taken(std::move(other));
    swap(taken);
    return *this;
}

// The match table has to travel with the palette and format it was computed from.
void Bitmap::swap(Bitmap& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(format_, other.format_);
    std::swap(stride_, other.stride_);
    std::swap(palette_, other.palette_);
    std::swap(greyMatch_, other.greyMatch_);
    std::swap(pixels_, other.pixels_);
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      stride_(other.stride_),
      palette_(other.palette_),
      greyMatch_(other.greyMatch_),
      pixels_(allocate(other.stride_ * static_cast<std::size_t>(other.height_))) {
    if (pixels_) std::memcpy(pixels_.get(), other.pixels_.get(), stride_ * static_cast<std::size_t>(height_));
}

// The copy is complete before anything here changes, so a failed allocation leaves this bitmap as
// it was.
Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) *this = Bitmap(other);
    return *this;
}

Bitmap Bitmap::ForOverwrite(int width, int height, PixelFormat format, Palette palette) {
    Bitmap b;
    b.format_ = format;
    b.palette_ = std::make_shared<const Palette>(std::move(palette));
    // Reads both format_ and palette_, so it has to come after they are set.
    b.rebuildMatchTable();
    b.width_ = std::max(width, 0);
    b.height_ = std::max(height, 0);
    b.stride_ = strideFor(b.width_, format);
    b.pixels_ = allocate(b.stride_ * static_cast<std::size_t>(b.height_));
    return b;
}

// Rounds the row's bits up to whole 32-bit words: 33 pixels of 1 bit make 2 words, 8 bytes, and so
// do 5 pixels of 8 bits.
std::size_t Bitmap::strideFor(int width, PixelFormat format) {
    const std::size_t bits = static_cast<std::size_t>(width) * (format == PixelFormat::pf8bit ? 8 : 1);
    return (bits + 31) / 32 * 4;
}

void Bitmap::setWidth(int width) { resize(width, height_); }
void Bitmap::setHeight(int height) { resize(width_, height); }
void Bitmap::setSize(int width, int height) { resize(width, height); }

void Bitmap::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    const std::size_t newStride = strideFor(width, format_);
    auto fresh = allocate(newStride * static_cast<std::size_t>(height));
    // In a 1-bit bitmap one byte holds eight pixels, so a white index of 1 becomes 0xFF to set
    // them all.
    const std::uint8_t fill = format_ == PixelFormat::pf8bit ? whiteIndex() : (whiteIndex() ? 0xFF : 0x00);
    if (fresh) std::memset(fresh.get(), fill, newStride * static_cast<std::size_t>(height));
    const int keepRows = std::min(height, height_);
    const int keepCols = std::min(width, width_);
    for (int y = 0; y < keepRows && keepCols > 0; ++y) {
        std::uint8_t* dst = fresh.get() + newStride * static_cast<std::size_t>(y);
        const std::uint8_t* src = pixels_.get() + stride_ * static_cast<std::size_t>(y);
        if (format_ == PixelFormat::pf8bit) {
            std::memcpy(dst, src, static_cast<std::size_t>(keepCols));
        } else {
            // Bit by bit, because a whole-byte copy would bring along the old row's unused bits:
            // widening from 10 to 16 pixels must leave columns 10 to 15 white.
            for (int x = 0; x < keepCols; ++x) {
                const int bit = 7 - (x & 7);
                const int v = (src[x >> 3] >> bit) & 1;
                dst[x >> 3] = static_cast<std::uint8_t>((dst[x >> 3] & ~(1 << bit)) | (v << bit));
            }
        }
    }
    // Members change only after the allocation has succeeded and the old rows, read with the old
    // stride, are copied.
    pixels_ = std::move(fresh);
    width_ = width;
    height_ = height;
    stride_ = newStride;
}

void Bitmap::setPixelFormat(PixelFormat format) {
    if (format == format_) return;
    // Going to 8 bits keeps the current palette; going to 1 bit replaces it with black and white,
    // where grey 127 falls to black and 128 to white.
    Palette newPalette = format == PixelFormat::pf1bit ? Palette{kBlack, kWhite} : *palette_;
    Bitmap converted = ForOverwrite(width_, height_, format, std::move(newPalette));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) converted.setPixel(x, y, converted.matchColour(colourOf(pixel(x, y))));
    *this = std::move(converted);
}

Colour Bitmap::colourOf(int index) const { return entryOf(*palette_, index); }

void Bitmap::setPalette(Palette palette) {
    if (palette == *palette_) return;
    // Keeps the former palette alive, as the stored indexes still refer to it until they are
    // remapped.
    const std::shared_ptr<const Palette> old =
        std::exchange(palette_, std::make_shared<const Palette>(std::move(palette)));
    rebuildMatchTable();
    // Old index to new, worked out once per index instead of per pixel. Swapping a black, white
    // palette for white, black gives 0 to 1 and 1 to 0, so the bits flip and the picture looks the
    // same. Indexes past the old palette count as black.
    std::array<std::uint8_t, 256> remap{};
    for (std::size_t i = 0; i < remap.size(); ++i) remap[i] = matchColour(entryOf(*old, static_cast<int>(i)));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, remap[static_cast<std::size_t>(pixel(x, y))]);
}

void Bitmap::rebuildMatchTable() {
    // The 256-grey ramp, by far the commonest palette, matches every grey to
    // itself; the general search below would cost more than a small picture.
    const Palette& palette = *palette_;
    if (format_ == PixelFormat::pf8bit && (palette_ == greyRamp256() || palette == *greyRamp256())) {
        for (int g = 0; g < 256; ++g) greyMatch_[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(g);
        return;
    }
    // Nearest palette entry for every grey among those a pixel can index; a
    // tie goes to the lower index.
    const std::size_t entries = std::min<std::size_t>(palette.size(), format_ == PixelFormat::pf8bit ? 256 : 2);
    for (int g = 0; g < 256; ++g) {
        int best = 0;
        // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is taken
        // whatever its colour. With no entries the index stays 0.
        int bestDistance = 1 << 30;
        for (std::size_t i = 0; i < entries; ++i) {
            const Colour c = palette[i];
            const int dr = c.r - g, dg = c.g - g, db = c.b - g;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        greyMatch_[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(best);
    }
}

std::uint8_t* Bitmap::ScanLine(int y) {
    // The cast to const picks the other overload, which holds the range check; without it this
    // would call itself.
    return const_cast<std::uint8_t*>(std::as_const(*this).ScanLine(y));
}

const std::uint8_t* Bitmap::ScanLine(int y) const {
    if (y < 0 || y >= height_) throw Error("Scan line index out of range");
    return pixels_.get() + stride_ * static_cast<std::size_t>(y);
}

int Bitmap::pixel(int x, int y) const {
    const std::uint8_t* row = pixels_.get() + stride_ * static_cast<std::size_t>(y);
    if (format_ == PixelFormat::pf8bit) return row[x];
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

void Bitmap::setPixel(int x, int y, int index) {
    std::uint8_t* row = pixels_.get() + stride_ * static_cast<std::size_t>(y);
    if (format_ == PixelFormat::pf8bit) {
        row[x] = static_cast<std::uint8_t>(index);
        return;
    }
    // Pixel 10 lies in byte 1 at bit 5; the mask clears that bit alone, so its seven neighbours
    // keep their values.
    const int bit = 7 - (x & 7);
    row[x >> 3] = static_cast<std::uint8_t>((row[x >> 3] & ~(1 << bit)) | ((index & 1) << bit));
}

}  // namespace greyport
