#pragma once

// PNG files made at test time with libspng's encoder, and the byte surgery
// that breaks them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <spng.h>
#include <zlib.h>

#include "pipeline/import/picture_decoder.h"

namespace greyport::png_bytes {

struct PngRecipe {
    int width = 4;
    int height = 3;
    int colourType = SPNG_COLOR_TYPE_TRUECOLOR;
    int depth = 8;
    bool interlaced = false;
    std::vector<spng_plte_entry> palette;
    std::optional<spng_trns> trns;
    std::vector<std::uint8_t> exif;  // an eXIf chunk's content when not empty
};

inline PngRecipe Recipe(int width, int height, int colourType = SPNG_COLOR_TYPE_TRUECOLOR, int depth = 8) {
    PngRecipe r;
    r.width = width, r.height = height, r.colourType = colourType, r.depth = depth;
    return r;
}

// The channel values of pixel (x, y) at the file's depth: grey, grey and
// alpha, r g b, r g b a, or the palette index.
using Samples = std::function<std::array<int, 4>(int x, int y)>;

inline int ChannelCount(int colourType) {
    switch (colourType) {
    case SPNG_COLOR_TYPE_TRUECOLOR: return 3;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: return 2;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: return 4;
    default: return 1;
    }
}

inline FileBytes MakePng(const PngRecipe& recipe, const Samples& samples) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(recipe.width);
    ihdr.height = static_cast<std::uint32_t>(recipe.height);
    ihdr.bit_depth = static_cast<std::uint8_t>(recipe.depth);
    ihdr.color_type = static_cast<std::uint8_t>(recipe.colourType);
    ihdr.interlace_method = recipe.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    spng_set_ihdr(ctx, &ihdr);
    if (!recipe.palette.empty()) {
        // A palette holds at most as many entries as the depth can index.
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(std::min(recipe.palette.size(), std::size_t{1} << recipe.depth));
        for (std::size_t i = 0; i < plte.n_entries; ++i) plte.entries[i] = recipe.palette[i];
        spng_set_plte(ctx, &plte);
    }
    if (recipe.trns) {
        spng_trns trns = *recipe.trns;
        spng_set_trns(ctx, &trns);
    }
    if (!recipe.exif.empty()) {
        spng_exif exif{recipe.exif.size(), reinterpret_cast<char*>(const_cast<std::uint8_t*>(recipe.exif.data()))};
        spng_set_exif(ctx, &exif);
    }
    // Rows as the encoder takes them: samples packed from the high bits for
    // depths under 8, 16-bit samples in the machine's byte order.
    const auto channels = static_cast<std::size_t>(ChannelCount(recipe.colourType));
    const auto depth = static_cast<std::size_t>(recipe.depth);
    const std::size_t rowBytes = (static_cast<std::size_t>(recipe.width) * channels * depth + 7) / 8;
    std::vector<std::uint8_t> image(rowBytes * static_cast<std::size_t>(recipe.height));
    for (int y = 0; y < recipe.height; ++y) {
        std::uint8_t* row = image.data() + rowBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < recipe.width; ++x) {
            const std::array<int, 4> s = samples(x, y);
            for (std::size_t c = 0; c < channels; ++c) {
                const std::size_t bit = (static_cast<std::size_t>(x) * channels + c) * depth;
                if (depth == 16) {
                    const auto v = static_cast<std::uint16_t>(s[c]);
                    std::memcpy(row + bit / 8, &v, 2);
                } else {
                    row[bit / 8] |= static_cast<std::uint8_t>(static_cast<std::size_t>(s[c]) << (8 - depth - bit % 8));
                }
            }
        }
    }
    const int encoded = spng_encode_image(ctx, image.data(), image.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (encoded != 0) throw std::runtime_error(std::string("test PNG not encoded: ") + spng_strerror(encoded));
    std::size_t size = 0;
    int error = 0;
    auto* png = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &size, &error));
    FileBytes bytes(png, png + size);
    std::free(png);
    spng_ctx_free(ctx);
    return bytes;
}

struct Chunk {
    std::size_t offset;  // of its length field
    std::uint32_t length;
    std::string type;
};

inline std::uint32_t Big32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

inline void PutBig32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

inline std::vector<Chunk> ChunksOf(const FileBytes& png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = Big32(&png[at]);
        chunks.push_back({at, length, std::string(reinterpret_cast<const char*>(&png[at + 4]), 4)});
        at += 12 + std::size_t{length};
    }
    return chunks;
}

// Sets a chunk's CRC to what its type and data add up to.
inline void FixCrc(FileBytes& png, const Chunk& chunk) {
    const std::size_t end = chunk.offset + 8 + chunk.length;
    PutBig32(&png[end], static_cast<std::uint32_t>(crc32(0, &png[chunk.offset + 4], chunk.length + 4)));
}

// The same picture claiming another size (the CRC made to match).
inline FileBytes WithClaimedSize(FileBytes png, std::uint32_t width, std::uint32_t height) {
    PutBig32(&png[16], width);
    PutBig32(&png[20], height);
    FixCrc(png, ChunksOf(png).front());
    return png;
}

// The file with count tEXt chunks put in before the chunk at index "before".
inline FileBytes WithTexts(const FileBytes& png, std::size_t before, int count) {
    const Chunk place = ChunksOf(png).at(before);
    FileBytes out(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(place.offset));
    static constexpr char kText[] = "Comment\0made at test time";
    const auto length = static_cast<std::uint32_t>(sizeof kText - 1);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = out.size();
        out.resize(at + 12 + length);
        PutBig32(&out[at], length);
        std::memcpy(&out[at + 4], "tEXt", 4);
        std::memcpy(&out[at + 8], kText, length);
        FixCrc(out, {at, length, "tEXt"});
    }
    out.insert(out.end(), png.begin() + static_cast<std::ptrdiff_t>(place.offset), png.end());
    return out;
}

// The file with a chunk of the given type and data put in before the chunk
// at index "before", its CRC right.
inline FileBytes WithChunk(const FileBytes& png, std::size_t before, const char* type,
                           const std::vector<std::uint8_t>& data) {
    const Chunk place = ChunksOf(png).at(before);
    const auto length = static_cast<std::uint32_t>(data.size());
    FileBytes chunk(12 + data.size());
    PutBig32(chunk.data(), length);
    std::memcpy(&chunk[4], type, 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    FixCrc(chunk, {0, length, type});
    FileBytes out = png;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(place.offset), chunk.begin(), chunk.end());
    return out;
}

// All pixel data in one IDAT chunk, as many writers store it.
inline FileBytes WithOneIdat(const FileBytes& png) {
    FileBytes out(png.begin(), png.begin() + 8);
    FileBytes data;
    bool written = false;
    for (const Chunk& c : ChunksOf(png)) {
        const auto begin = png.begin() + static_cast<std::ptrdiff_t>(c.offset);
        if (c.type == "IDAT") {
            data.insert(data.end(), begin + 8, begin + 8 + c.length);
            continue;
        }
        if (!data.empty() && !written) {
            const std::size_t at = out.size();
            out.resize(at + 8);
            PutBig32(&out[at], static_cast<std::uint32_t>(data.size()));
            std::memcpy(&out[at + 4], "IDAT", 4);
            out.insert(out.end(), data.begin(), data.end());
            out.resize(out.size() + 4);
            FixCrc(out, {at, static_cast<std::uint32_t>(data.size()), "IDAT"});
            written = true;
        }
        out.insert(out.end(), begin, begin + 12 + c.length);
    }
    return out;
}

}  // namespace greyport::png_bytes
