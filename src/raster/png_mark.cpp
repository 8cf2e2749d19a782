#include "raster/png_mark.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace greyport {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The keyword and its null, then eight hexadecimal digits.
constexpr std::string_view kKeyword{"Greyport\0", 9};
constexpr std::size_t kDigits = 8;
// Length, type and checksum around a chunk's data.
constexpr std::size_t kChunkFrame = 12;

std::uint32_t bigEndian(Bytes bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::vector<std::uint8_t>::iterator putBigEndian(std::vector<std::uint8_t>::iterator out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<std::uint8_t>(value >> shift);
    return out;
}

struct Chunk {
    std::string_view type;
    Bytes data;
};

// The chunks of a PNG file in order, read one at a time; a chunk that runs
// past the end of the bytes ends the walk.
class ChunkWalk {
public:
    explicit ChunkWalk(Bytes bytes) : rest_(bytes) {}

    bool Next(Chunk& chunk) {
        if (rest_.size() < kChunkFrame) return false;
        const std::size_t length = bigEndian(rest_);
        if (length > rest_.size() - kChunkFrame) return false;
        chunk.type = std::string_view(reinterpret_cast<const char*>(rest_.data() + 4), 4);
        chunk.data = rest_.subspan(8, length);
        rest_ = rest_.subspan(length + kChunkFrame);
        return true;
    }

private:
    Bytes rest_;
};

std::uint32_t crcOf(std::uint32_t crc, Bytes bytes) {
    // zlib takes lengths in uInt; image data larger than that comes in parts.
    constexpr std::size_t kLargestPart = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const std::size_t part = std::min(bytes.size(), kLargestPart);
        crc = static_cast<std::uint32_t>(crc32(crc, bytes.data(), static_cast<uInt>(part)));
        bytes = bytes.subspan(part);
    }
    return crc;
}

// The checksum the mark carries: of the header's data and of every image
// data chunk's data, in order. Nothing when the file holds no header first.
bool pixelChecksum(Bytes afterSignature, std::uint32_t& checksum) {
    ChunkWalk walk(afterSignature);
    Chunk chunk;
    if (!walk.Next(chunk) || chunk.type != "IHDR") return false;
    checksum = crcOf(static_cast<std::uint32_t>(crc32(0, nullptr, 0)), chunk.data);
    while (walk.Next(chunk)) {
        if (chunk.type == "IDAT") checksum = crcOf(checksum, chunk.data);
        if (chunk.type == "IEND") return true;
    }
    return false;
}

std::array<char, kDigits + 1> hexOf(std::uint32_t value) {
    std::array<char, kDigits + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", value);
    return digits;
}

bool startsWithSignature(Bytes bytes) {
    return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

}  // namespace

std::vector<std::uint8_t> WithGreyportMark(std::vector<std::uint8_t> png) {
    if (!startsWithSignature(png)) return png;
    const Bytes afterSignature = Bytes(png).subspan(kSignature.size());
    std::uint32_t checksum = 0;
    if (!pixelChecksum(afterSignature, checksum)) return png;

    // Written into a buffer of its final size: GCC 12 at -O3 warns falsely
    // (-Wstringop-overflow) of a vector grown by push_back, then insert.
    const std::size_t length = kKeyword.size() + kDigits;
    std::vector<std::uint8_t> chunk(kChunkFrame + length);
    auto at = putBigEndian(chunk.begin(), static_cast<std::uint32_t>(length));
    const std::string_view type = "tEXt";
    at = std::copy(type.begin(), type.end(), at);
    at = std::copy(kKeyword.begin(), kKeyword.end(), at);
    at = std::copy_n(hexOf(checksum).begin(), kDigits, at);
    putBigEndian(at, crcOf(static_cast<std::uint32_t>(crc32(0, nullptr, 0)), Bytes(chunk).subspan(4, 4 + length)));

    const std::size_t afterHeader = kSignature.size() + kChunkFrame + bigEndian(afterSignature);
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(afterHeader), chunk.begin(), chunk.end());
    return png;
}

bool CarriesGreyportMark(Bytes bytes) {
    if (!startsWithSignature(bytes)) return false;
    const Bytes afterSignature = bytes.subspan(kSignature.size());
    ChunkWalk walk(afterSignature);
    Chunk header;
    Chunk mark;
    if (!walk.Next(header) || header.type != "IHDR" || !walk.Next(mark) || mark.type != "tEXt") return false;
    const std::string_view text(reinterpret_cast<const char*>(mark.data.data()), mark.data.size());
    if (text.size() != kKeyword.size() + kDigits || !text.starts_with(kKeyword)) return false;
    std::uint32_t checksum = 0;
    if (!pixelChecksum(afterSignature, checksum)) return false;
    return text.substr(kKeyword.size()) == std::string_view(hexOf(checksum).data(), kDigits);
}

}  // namespace greyport
