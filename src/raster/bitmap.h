#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "raster/palette.h"

namespace greyport {

enum class PixelFormat { pf1bit, pf8bit };

// An indexed raster of 8 or 1 bits per pixel that owns its palette.
// Row 0 is the top row; rows are padded to 4 bytes; in a 1-bit row the
// leftmost pixel of each byte is bit 7. A new bitmap is 0 x 0, 8 bits per
// pixel, with the 256-grey palette, and so is one whose content has been
// moved to another.
class Bitmap {
public:
    Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // A bitmap of the given size whose pixels the caller will overwrite
    // completely: they are not cleared, which saves a pass over large images.
    static Bitmap ForOverwrite(int width, int height, PixelFormat format, Palette palette);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat pixelFormat() const { return format_; }
    const Palette& palette() const { return *palette_; }
    // The colour of a palette index; an index past the palette reads as black.
    Colour colourOf(int index) const;
    std::size_t stride() const { return stride_; }

    // Resizing keeps format and palette; old pixels stay at the top left and
    // the new area is white. Setting the current value changes nothing.
    void setWidth(int width);
    void setHeight(int height);
    void setSize(int width, int height);

    // Both keep every pixel's colour, as near as the new palette allows.
    // Only the entries a pixel can index take part: the first 2 in a 1-bit
    // bitmap, the first 256 in an 8-bit one.
    void setPixelFormat(PixelFormat format);
    void setPalette(Palette palette);

    // Throws Error("Scan line index out of range") for a row outside the bitmap.
    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;

    // Unchecked single-pixel access for callers that already clip.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int index);

    // The palette index nearest in colour to a grey or a colour.
    std::uint8_t matchGrey(int grey) const { return greyMatch_[static_cast<std::size_t>(grey)]; }
    std::uint8_t matchColour(Colour c) const { return matchGrey(GreyOf(c)); }
    std::uint8_t whiteIndex() const { return matchGrey(255); }

private:
    void resize(int width, int height);
    void rebuildMatchTable();
    void swap(Bitmap& other) noexcept;
    static std::size_t strideFor(int width, PixelFormat format);

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::pf8bit;
    std::size_t stride_ = 0;
    // Palettes do not change once given, so copies of a bitmap share theirs,
    // and a bitmap emptied by a move gets the shared grey ramp back without
    // allocating.
    std::shared_ptr<const Palette> palette_;
    std::array<std::uint8_t, 256> greyMatch_{};
    std::unique_ptr<std::uint8_t[]> pixels_;
};

}  // namespace greyport
