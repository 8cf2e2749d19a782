#include "pipeline/import/jpeg_budget.h"

#include <algorithm>

namespace greyport {

namespace {

// Every file may use this much: enough for a progressive picture of 84
// million pixels in greyscale, 56 million in 4:2:0 colour or 28 million in
// 4:4:4 colour; beyond that the file must carry 1 byte for every 1024 bytes
// of coefficients (8 blocks).
constexpr std::int64_t kBaseMemory = std::int64_t{160} << 20;
constexpr std::int64_t kMemoryPerFileByte = 1024;

// About 2.5 seconds for every file; each byte of the file allows 5
// microseconds more.
constexpr std::int64_t kBaseWork = 2'500'000'000;
constexpr std::int64_t kWorkPerFileByte = 5'000;

// Measured costs with a margin, in work units. A coefficient byte: the page
// faults of first touching it. A pixel: libjpeg's output (inverse DCT,
// smoothing, upsampling, colour conversion, for greyscale the dithered
// quantization) and ours (the grey of each pixel, the target's memory).
constexpr std::int64_t kWorkPerCoefficientByte = 12;
constexpr std::int64_t kWorkPerGreyPixel = 24;
constexpr std::int64_t kWorkPerColourPixel = 10;
constexpr std::int64_t kWorkPerCmykPixel = 14;
// A block of a scan. Huffman decoding skips what the data does not hold.
// Arithmetic decoding goes on with the statistics the data left, which may
// make every coefficient of the band nonzero at no cost in bytes: a fixed
// part, restarts included, and up to four decisions per coefficient.
constexpr std::int64_t kWorkPerHuffmanBlock = 24;
constexpr std::int64_t kWorkPerArithmeticBlock = 200;
constexpr std::int64_t kWorkPerArithmeticCoefficient = 12;

std::int64_t divRoundUp(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }
std::int64_t roundUp(std::int64_t a, std::int64_t b) { return divRoundUp(a, b) * b; }

bool hasSeveralScans(const jpeg_decompress_struct& c) {
    return c.progressive_mode || c.comps_in_scan < c.num_components;
}

std::int64_t blocksInScan(const jpeg_decompress_struct& c) {
    if (c.comps_in_scan == 1) {
        const jpeg_component_info& only = *c.cur_comp_info[0];
        return std::int64_t{only.width_in_blocks} * only.height_in_blocks;
    }
    const std::int64_t mcuColumns = divRoundUp(c.image_width, std::int64_t{c.max_h_samp_factor} * DCTSIZE);
    const std::int64_t mcuRows = divRoundUp(c.image_height, std::int64_t{c.max_v_samp_factor} * DCTSIZE);
    std::int64_t blocksInMcu = 0;
    for (int i = 0; i < c.comps_in_scan; ++i)
        blocksInMcu += std::int64_t{c.cur_comp_info[i]->h_samp_factor} * c.cur_comp_info[i]->v_samp_factor;
    return mcuColumns * mcuRows * blocksInMcu;
}

std::int64_t workPerPixel(const jpeg_decompress_struct& c) {
    switch (c.jpeg_color_space) {
    case JCS_GRAYSCALE: return kWorkPerGreyPixel;
    case JCS_CMYK:
    case JCS_YCCK: return kWorkPerCmykPixel;
    default: return kWorkPerColourPixel;
    }
}

}  // namespace

std::int64_t JpegMemoryBudget(std::size_t fileSize) {
    return std::max(kBaseMemory, kMemoryPerFileByte * static_cast<std::int64_t>(fileSize));
}

std::int64_t JpegWorkBudget(std::size_t fileSize) {
    return std::max(kBaseWork, kWorkPerFileByte * static_cast<std::int64_t>(fileSize));
}

std::int64_t CoefficientBytes(const jpeg_decompress_struct& c) {
    if (!hasSeveralScans(c)) return 0;
    std::int64_t blocks = 0;
    for (int i = 0; i < c.num_components; ++i) {
        const jpeg_component_info& comp = c.comp_info[i];
        blocks += roundUp(comp.width_in_blocks, comp.h_samp_factor) * roundUp(comp.height_in_blocks, comp.v_samp_factor);
    }
    return blocks * static_cast<std::int64_t>(sizeof(JBLOCK));
}

std::int64_t BaseWork(const jpeg_decompress_struct& c) {
    const std::int64_t pixels = std::int64_t{c.image_width} * c.image_height;
    return kWorkPerCoefficientByte * CoefficientBytes(c) + workPerPixel(c) * pixels + ScanWork(c);
}

std::int64_t ScanWork(const jpeg_decompress_struct& c) {
    if (!c.arith_code) return kWorkPerHuffmanBlock * blocksInScan(c);
    const std::int64_t band = std::int64_t{c.Se} - c.Ss + 1;
    return (kWorkPerArithmeticBlock + kWorkPerArithmeticCoefficient * band) * blocksInScan(c);
}

}  // namespace greyport
