#pragma once

#include <array>
#include <cstdint>

#include <spng.h>

namespace greyport {

// Turns the samples of one PNG scanline, as stored (packed for depths under
// 8, big-endian for 16), into greys: colours by their rounded channel mean,
// 16-bit samples and alphas by their high byte, transparency (an alpha
// channel, a palette's tRNS alphas or tRNS's one transparent colour)
// composited over white.
class PngGreys {
public:
    // trns is null when the file has no tRNS chunk.
    PngGreys(const spng_ihdr& ihdr, const spng_plte& plte, const spng_trns* trns);

    void Convert(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;

private:
    void convertTable(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;
    void convertGrey16(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;
    void convertGreyAlpha(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;
    void convertRgb(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;
    void convertRgba(const std::uint8_t* samples, std::uint32_t count, std::uint8_t* greys) const;

    std::uint8_t colourType_;
    int depth_;
    int sampleBytes_;  // 1 or 2: the high byte comes first
    // Palette files and grey files of at most 8 bits: the grey of each sample value.
    std::array<std::uint8_t, 256> table_{};
    // The one transparent colour of a grey or RGB file, in its own depth.
    bool hasKey_ = false;
    std::array<std::uint16_t, 3> key_{};
};

}  // namespace greyport
