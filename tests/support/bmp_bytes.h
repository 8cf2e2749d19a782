#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pipeline/import/picture_decoder.h"
#include "raster/palette.h"

namespace greyport::test {

// The fields of a bitmap file that tests vary; the rest is filled in as a
// writer would fill it.
struct BmpFields {
    std::uint32_t headerSize = 40;  // 12 (OS/2), 40, or larger
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::optional<std::uint32_t> imageSize;    // default: 0, or the data's length for run-length data
    std::optional<std::uint32_t> colourCount;  // default: the number of colours given
    std::vector<Colour> colours;
    std::vector<std::uint32_t> masks;  // after a 40-byte header, inside a larger one
    std::vector<std::uint8_t> pixels;
    std::optional<std::uint32_t> dataOffset;  // default: right after the colour table
};

inline void PutLe16(FileBytes& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void PutLe32(FileBytes& out, std::size_t at, std::uint32_t v) {
    PutLe16(out, at, v & 0xFFFF);
    PutLe16(out, at + 2, v >> 16);
}

inline FileBytes MakeBmp(const BmpFields& f) {
    FileBytes out(14 + f.headerSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    PutLe32(out, 14, f.headerSize);
    if (f.headerSize == 12) {
        PutLe16(out, 18, static_cast<std::uint32_t>(f.width));
        PutLe16(out, 20, static_cast<std::uint32_t>(f.height));
        PutLe16(out, 22, f.planes);
        PutLe16(out, 24, f.bitCount);
    } else {
        PutLe32(out, 18, static_cast<std::uint32_t>(f.width));
        PutLe32(out, 22, static_cast<std::uint32_t>(f.height));
        PutLe16(out, 26, f.planes);
        PutLe16(out, 28, f.bitCount);
        PutLe32(out, 30, f.compression);
        const bool runLength = f.compression == 1 || f.compression == 2;
        PutLe32(out, 34, f.imageSize.value_or(runLength ? static_cast<std::uint32_t>(f.pixels.size()) : 0));
        PutLe32(out, 46, f.colourCount.value_or(static_cast<std::uint32_t>(f.colours.size())));
    }
    for (std::size_t i = 0; i < f.masks.size(); ++i) {
        if (f.headerSize < 52) out.resize(out.size() + 4);
        PutLe32(out, f.headerSize < 52 ? out.size() - 4 : 54 + 4 * i, f.masks[i]);
    }
    for (const Colour& c : f.colours) {
        out.insert(out.end(), {c.b, c.g, c.r});
        if (f.headerSize != 12) out.push_back(0);
    }
    const std::uint32_t offset = f.dataOffset.value_or(static_cast<std::uint32_t>(out.size()));
    if (out.size() < offset) out.resize(offset, 0);
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    PutLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    PutLe32(out, 10, offset);
    return out;
}

// Uncompressed pixel data: each row as given, padded to 4 bytes, in the
// order they are stored (bottom row first unless the height is negative).
inline std::vector<std::uint8_t> Rows(const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    return out;
}

}  // namespace greyport::test
