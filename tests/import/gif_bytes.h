#pragma once

// A small GIF writer for building test files in code: a real LZW encoder,
// a packer for hand-made code streams, and a builder for the block layout.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "raster/palette.h"

namespace greyport::gif_bytes {

using Bytes = std::vector<std::uint8_t>;

// Codes of the given widths, least significant bit first.
class CodePacker {
public:
    void put(unsigned code, int width) {
        acc_ |= static_cast<std::uint64_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    Bytes finish() {
        if (bits_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_));
        acc_ = 0;
        bits_ = 0;
        return std::move(out_);
    }

private:
    Bytes out_;
    std::uint64_t acc_ = 0;
    int bits_ = 0;
};

// Hand-made code streams, all codes of one width.
inline Bytes PackCodes(std::initializer_list<unsigned> codes, int width) {
    CodePacker packer;
    for (const unsigned code : codes) packer.put(code, width);
    return packer.finish();
}

// LZW as GIF writers do it. With clearWhenFull off, a full table is kept and
// used on without a clear code, which decoders must follow too.
inline Bytes LzwEncode(std::span<const std::uint8_t> pixels, int minCodeSize, bool clearWhenFull = true) {
    const unsigned clear = 1u << minCodeSize;
    unsigned next = clear + 2;
    int width = minCodeSize + 1;
    std::map<std::pair<unsigned, unsigned>, unsigned> table;
    CodePacker out;
    out.put(clear, width);
    if (pixels.empty()) {
        out.put(clear + 1, width);
        return out.finish();
    }
    unsigned prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const unsigned pixel = pixels[i];
        if (const auto found = table.find({prefix, pixel}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, width);
        if (next < 4096) {
            table[{prefix, pixel}] = next++;
            // The reader defines each entry one code later than the writer.
            if (next > (1u << width) && width < 12) ++width;
        } else if (clearWhenFull) {
            out.put(clear, width);
            table.clear();
            next = clear + 2;
            width = minCodeSize + 1;
        }
        prefix = pixel;
    }
    out.put(prefix, width);
    if (next >= (1u << width) && width < 12) ++width;
    out.put(clear + 1, width);
    return out.finish();
}

// Rows in the order an interlaced image codes them.
inline Bytes InterlaceRows(std::span<const std::uint8_t> pixels, int width, int height) {
    Bytes coded;
    const auto w = static_cast<std::ptrdiff_t>(width);
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int y = start; y < height; y += step)
            coded.insert(coded.end(), pixels.begin() + y * w, pixels.begin() + (y + 1) * w);
    return coded;
}

// One image block; the setters chain for fixtures written in one line.
struct Image {
    Image(int w, int h, Bytes px = {}) : width(w), height(h), pixels(std::move(px)) {}
    Image& at(int x, int y) {
        left = x;
        top = y;
        return *this;
    }
    Image& colours(Palette p) {
        localColours = std::move(p);
        return *this;
    }
    Image& interlace() {
        interlaced = true;
        return *this;
    }
    Image& codeSize(int bits) {
        minCodeSize = bits;
        return *this;
    }
    Image& codedAs(Bytes data) {
        coded = std::move(data);
        return *this;
    }
    Image& keepFullTable() {
        clearWhenFull = false;
        return *this;
    }

    int left = 0;
    int top = 0;
    int width;
    int height;
    Bytes pixels;  // row by row, top row first
    std::optional<Palette> localColours;
    bool interlaced = false;
    int minCodeSize = 2;
    std::optional<Bytes> coded;  // LZW data to use instead of encoding pixels
    bool clearWhenFull = true;
};

class GifBuilder {
public:
    explicit GifBuilder(int width, int height, std::optional<Palette> globalColours = std::nullopt,
                        const char* version = "GIF89a")
        // The signature as the first bytes of the vector, not inserted into an
        // empty one: GCC 12 at -O3 warns falsely (-Wstringop-overflow) of that.
        : out_(version, version + 6) {
        word(width);
        word(height);
        out_.push_back(globalColours ? static_cast<std::uint8_t>(0x80 | sizeField(*globalColours)) : 0);
        out_.push_back(0);  // background colour
        out_.push_back(0);  // aspect ratio
        if (globalColours) colourTable(*globalColours);
    }

    // transparent < 0 writes a control without a transparent colour;
    // disposal is the method's number, 0 to 7.
    GifBuilder& graphicControl(int transparent, int disposal = 0) {
        const bool has = transparent >= 0;
        const auto packed = static_cast<std::uint8_t>((disposal << 2) | (has ? 1 : 0));
        return extension(0xF9, {packed, 0, 0, static_cast<std::uint8_t>(has ? transparent : 0)});
    }

    GifBuilder& extension(std::uint8_t label, const Bytes& data) {
        out_.push_back(0x21);
        out_.push_back(label);
        subBlocks(data);
        return *this;
    }

    GifBuilder& image(const Image& im) {
        out_.push_back(0x2C);
        word(im.left);
        word(im.top);
        word(im.width);
        word(im.height);
        std::uint8_t packed = im.interlaced ? 0x40 : 0;
        if (im.localColours) packed |= static_cast<std::uint8_t>(0x80 | sizeField(*im.localColours));
        out_.push_back(packed);
        if (im.localColours) colourTable(*im.localColours);
        out_.push_back(static_cast<std::uint8_t>(im.minCodeSize));
        if (im.coded) {
            subBlocks(*im.coded);
        } else {
            const Bytes order = im.interlaced ? InterlaceRows(im.pixels, im.width, im.height) : im.pixels;
            subBlocks(LzwEncode(order, im.minCodeSize, im.clearWhenFull));
        }
        return *this;
    }

    GifBuilder& raw(const Bytes& bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return *this;
    }

    GifBuilder& trailer() { return raw({0x3B}); }

    const Bytes& bytes() const { return out_; }

private:
    static int sizeField(const Palette& colours) {
        int field = 0;
        while ((std::size_t{2} << field) < colours.size()) ++field;
        return field;
    }

    void colourTable(const Palette& colours) {
        const std::size_t entries = std::size_t{2} << sizeField(colours);
        for (std::size_t i = 0; i < entries; ++i) {
            const Colour c = i < colours.size() ? colours[i] : kBlack;
            out_.insert(out_.end(), {c.r, c.g, c.b});
        }
    }

    void subBlocks(const Bytes& data) {
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            out_.push_back(static_cast<std::uint8_t>(n));
            out_.insert(out_.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                        data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        out_.push_back(0);
    }

    void word(int v) {
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }

    Bytes out_;
};

}  // namespace greyport::gif_bytes
