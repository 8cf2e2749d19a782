/*
 * Converts rows of raw PNG samples to 8-bit greys, with transparency drawn over white. The
 * constructor does the work that is the same for every pixel: it fills table_ for palette pictures
 * and for greys of up to 8 bits, and keeps the tRNS colour of grey and truecolour pictures in
 * key_. Convert then picks one loop by colour type and depth; it changes no member, so rows can
 * come in any order.
 */
#include "pipeline/import/png_greys.h"

#include "pipeline/import/grey_rows.h"
#include "pipeline/import/over_white.h"
#include "raster/palette.h"

namespace greyport {

namespace {

// PNG stores 16-bit samples high byte first: 0x12, 0x34 gives 0x1234.
std::uint16_t sample16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

}  // namespace

PngGreys::PngGreys(const spng_ihdr& ihdr, const spng_plte& plte, const spng_trns* trns)
    : colourType_(ihdr.color_type), depth_(ihdr.bit_depth), sampleBytes_(ihdr.bit_depth == 16 ? 2 : 1) {
    // The largest sample of the depth, 3 for 2 bits. Masking the tRNS key with it keeps key_[0] a
    // valid index into table_ at depths up to 8.
    const int mask = depth_ >= 16 ? 0xFFFF : (1 << depth_) - 1;
    switch (colourType_) {
    case SPNG_COLOR_TYPE_INDEXED:
        // Entries the palette lacks stay black; those tRNS leaves out are opaque.
        for (std::uint32_t i = 0; i < plte.n_entries && i < 256; ++i) {
            const int alpha = trns && i < trns->n_type3_entries ? trns->type3_alpha[i] : 255;
            const spng_plte_entry& e = plte.entries[i];
            table_[i] = static_cast<std::uint8_t>(GreyOverWhite(e.red, e.green, e.blue, alpha));
        }
        break;
    case SPNG_COLOR_TYPE_GRAYSCALE:
        if (trns) hasKey_ = true, key_[0] = static_cast<std::uint16_t>(trns->gray & mask);
        if (depth_ <= 8) {
            // Depths under 8 spread evenly over 0 to 255: 2 bits give 0, 85, 170, 255.
            for (int v = 0; v <= mask; ++v) table_[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(v * 255 / mask);
            // Written after the ramp, so that the key's entry wins and convertTable needs no key
            // test.
            if (hasKey_) table_[key_[0]] = 255;
        }
        break;
    case SPNG_COLOR_TYPE_TRUECOLOR:
        if (trns) {
            hasKey_ = true;
            key_ = {static_cast<std::uint16_t>(trns->red & mask), static_cast<std::uint16_t>(trns->green & mask),
                    static_cast<std::uint16_t>(trns->blue & mask)};
        }
        break;
    default:
        break;
    }
}

void PngGreys::Convert(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    switch (colourType_) {
    case SPNG_COLOR_TYPE_INDEXED:
        return convertTable(samples, count, greys);
    case SPNG_COLOR_TYPE_GRAYSCALE:
        return depth_ <= 8 ? convertTable(samples, count, greys) : convertGrey16(samples, count, greys);
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
        return convertGreyAlpha(samples, count, greys);
    case SPNG_COLOR_TYPE_TRUECOLOR:
        return convertRgb(samples, count, greys);
    default:
        return convertRgba(samples, count, greys);
    }
}

// Samples of 1, 2, 4 or 8 bits, the leftmost in the high bits of a byte.
void PngGreys::convertTable(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    if (depth_ == 8) {
        for (std::uint32_t x = 0; x < count; ++x) greys[x] = table_[samples[x]];
        return;
    }
    const auto depth = static_cast<std::uint32_t>(depth_);
    const std::uint32_t perByte = 8 / depth;
    const std::uint32_t mask = (1u << depth) - 1;
    for (std::uint32_t x = 0; x < count; ++x) {
        // At depth 2, pixel 5 is the second in byte 1: the shift is 8 - 2 * (1 + 1) = 4, which
        // brings bits 5 and 4 down to the mask.
        const std::uint32_t shift = 8 - depth * (x % perByte + 1);
        greys[x] = table_[static_cast<std::uint32_t>(samples[x / perByte]) >> shift & mask];
    }
}

// The key is compared with all 16 bits while the grey is the high byte alone: 0x8001 and 0x8002
// both give 128, but only one equal to the key turns white.
void PngGreys::convertGrey16(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    for (std::uint32_t x = 0; x < count; ++x, samples += 2)
        greys[x] = hasKey_ && sample16(samples) == key_[0] ? 255 : samples[0];
}

void PngGreys::convertGreyAlpha(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    // A pixel is a grey and an alpha; at 16 bits their high bytes are samples[0] and samples[2].
    const int step = 2 * sampleBytes_;
    for (std::uint32_t x = 0; x < count; ++x, samples += step)
        greys[x] = static_cast<std::uint8_t>(OverWhite(samples[0], samples[sampleBytes_]));
}

void PngGreys::convertRgb(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    // A key has to be compared before the channels are merged into a grey, so only 8-bit rows
    // without one take the shared loop.
    if (sampleBytes_ == 1 && !hasKey_) return GreysOfRgb<3>(samples, greys, count);
    const int b = sampleBytes_;
    for (std::uint32_t x = 0; x < count; ++x, samples += 3 * b) {
        const bool transparent = hasKey_ && (b == 2 ? sample16(samples) : samples[0]) == key_[0] &&
                                 (b == 2 ? sample16(samples + 2) : samples[1]) == key_[1] &&
                                 (b == 2 ? sample16(samples + 4) : samples[2]) == key_[2];
        greys[x] = transparent ? 255 : static_cast<std::uint8_t>(GreyOf({samples[0], samples[b], samples[2 * b]}));
    }
}

void PngGreys::convertRgba(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const {
    GreysOfRgbaOverWhite(samples, static_cast<std::size_t>(sampleBytes_), greys, count);
}

}  // namespace greyport
