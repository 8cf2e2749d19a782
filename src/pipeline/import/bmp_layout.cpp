/*
 * Turns the headers of a bitmap file into a checked BmpLayout and decodes no pixels. ReadBmpLayout
 * gathers the raw fields into an InfoHeader, then settles compression, masks, colour table,
 * picture size and pixel data in turn, since later steps rely on what earlier ones accepted.
 * Header, mask and colour reads go through need, which throws rather than read past the end of the
 * file. The position of the pixel data is instead clamped to the file and then judged by how many
 * bytes remain.
 */
#include "pipeline/import/bmp_layout.h"

#include <algorithm>

#include "pipeline/import/bmp_little_endian.h"
#include "platform/error.h"
#include "vocabulary/picture_size.h"

namespace greyport {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Information headers of this size and more carry the three masks themselves;
// shorter ones are followed by them.
constexpr std::uint32_t kHeaderWithMasksSize = 52;
constexpr std::uint64_t kMasksSize = 12;

[[noreturn]] void streamReadError() { throw Error("Stream read error"); }
[[noreturn]] void notValid() { throw Error("Bitmap image is not valid"); }

// The fields of either kind of information header, not yet checked. The
// OS/2 header has no compression, image size or colour count: all read as 0.
struct InfoHeader {
    std::uint32_t size = 0;
    // Wide enough for both header kinds: unsigned 16-bit sizes and signed 32-bit ones, including
    // the magnitude of a height of -2^31.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colourCount = 0;
};

const std::uint8_t* need(std::span<const std::uint8_t> file, std::uint64_t offset, std::uint64_t length) {
    // The sum cannot wrap: callers pass offsets built from 32-bit header sizes and small
    // constants, added in 64 bits.
    if (offset + length > file.size()) streamReadError();
    return file.data() + offset;
}

InfoHeader readInfoHeader(std::span<const std::uint8_t> file) {
    InfoHeader h;
    h.size = Le32(need(file, kFileHeaderSize, 4));
    // Sizes 13 to 39 are refused, so a header that is not the 12-byte kind holds every field read
    // below, the last of which ends at byte 36.
    if (h.size != kCoreHeaderSize && h.size < kInfoHeaderSize) notValid();
    const std::uint8_t* p = need(file, kFileHeaderSize, h.size);
    if (h.size == kCoreHeaderSize) {
        h.width = Le16(p + 4);
        h.height = Le16(p + 6);
        h.planes = Le16(p + 8);
        h.bitCount = Le16(p + 10);
        return h;
    }
    h.width = static_cast<std::int32_t>(Le32(p + 4));
    h.height = static_cast<std::int32_t>(Le32(p + 8));
    h.planes = Le16(p + 12);
    h.bitCount = Le16(p + 14);
    h.compression = Le32(p + 16);
    h.imageSize = Le32(p + 20);
    h.colourCount = Le32(p + 32);
    return h;
}

BmpCompression compressionOf(const InfoHeader& h) {
    const int bits = h.bitCount;
    switch (h.compression) {
    case 0:
        if (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32) return BmpCompression::Rgb;
        break;
    case 1:
        if (bits == 8) return BmpCompression::Rle8;
        break;
    case 2:
        if (bits == 4) return BmpCompression::Rle4;
        break;
    case 3:
        if (bits == 16 || bits == 32) return BmpCompression::BitFields;
        break;
    }
    // Reached by an unknown code or by a known one at the wrong depth, such as code 1 with 4 bits.
    // As notValid never returns, no value is needed here.
    notValid();
}

bool masksFollowHeader(const InfoHeader& h, BmpCompression compression) {
    return compression == BmpCompression::BitFields && h.size < kHeaderWithMasksSize;
}

BmpMasks readMasks(std::span<const std::uint8_t> file, const InfoHeader& h, BmpCompression compression) {
    if (compression != BmpCompression::BitFields) {
        // Without bit fields 16-bit pixels are 5-5-5 and 32-bit ones B, G, R, unused.
        if (h.bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
        return {0xFF0000, 0x00FF00, 0x0000FF};
    }
    // A header of 52 bytes or more has its masks at byte 54 of the file, 40 bytes into the header;
    // a 40-byte header ends there too, so its masks start at the same place.
    const std::uint64_t at = kFileHeaderSize + (masksFollowHeader(h, compression) ? h.size : kInfoHeaderSize);
    const std::uint8_t* p = need(file, at, kMasksSize);
    return {Le32(p), Le32(p + 4), Le32(p + 8)};
}

// Only as many entries as the depth can index are read; a larger count
// names colours no pixel can reach.
Palette readColours(std::span<const std::uint8_t> file, const InfoHeader& h, std::uint64_t at) {
    if (h.bitCount > 8) return {};
    // compressionOf has already limited the depth, so this is 2, 16 or 256.
    const std::uint32_t full = 1u << h.bitCount;
    const std::uint32_t count = h.colourCount == 0 ? full : std::min(h.colourCount, full);
    const std::uint64_t entry = h.size == kCoreHeaderSize ? 3 : 4;
    const std::uint8_t* p = need(file, at, count * entry);
    Palette colours(count);
    for (std::uint32_t i = 0; i < count; ++i, p += entry) colours[i] = {p[2], p[1], p[0]};
    return colours;
}

void placeSize(const InfoHeader& h, BmpLayout& layout) {
    if (h.width <= 0 || h.height == 0) notValid();
    const std::int64_t height = h.height < 0 ? -h.height : h.height;
    // Checked while still 64 bits wide, before the casts to int below.
    CheckPictureSize(h.width, height);
    layout.width = static_cast<int>(h.width);
    layout.height = static_cast<int>(height);
    layout.topDown = h.height < 0;
}

// The file must hold every uncompressed row (the last one's padding aside)
// before anything of the picture's size is allocated; run-length data can
// only be checked by decoding it.
void placePixelData(std::span<const std::uint8_t> file, std::uint64_t offset, std::uint32_t imageSize, BmpLayout& layout) {
    const std::uint64_t rowBits = static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.bitCount);
    const std::uint64_t height = static_cast<std::uint64_t>(layout.height);
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, 4 words, 16 bytes.
    layout.stride = static_cast<std::size_t>((rowBits + 31) / 32 * 4);
    const std::uint64_t declared = imageSize != 0 ? imageSize : layout.stride * height;
    // Clamping the offset first keeps the unsigned subtraction on the next line from wrapping; an
    // offset past the end leaves no data.
    layout.dataOffset = static_cast<std::size_t>(std::min<std::uint64_t>(offset, file.size()));
    layout.dataSize = static_cast<std::size_t>(std::min<std::uint64_t>(declared, file.size() - layout.dataOffset));
    if (layout.compression == BmpCompression::Rle8 || layout.compression == BmpCompression::Rle4) return;
    // placeSize has refused height 0, so height - 1 cannot wrap. Two rows of that 5-pixel example
    // need 16 + 15 = 31 bytes.
    const std::uint64_t needed = layout.stride * (height - 1) + (rowBits + 7) / 8;
    if (declared < needed || layout.dataSize < needed) notValid();
}

}  // namespace

BmpLayout ReadBmpLayout(std::span<const std::uint8_t> file) {
    const std::uint8_t* fileHeader = need(file, 0, kFileHeaderSize);
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M') notValid();
    const InfoHeader h = readInfoHeader(file);
    if (h.planes != 1) notValid();
    BmpLayout layout;
    layout.compression = compressionOf(h);
    layout.bitCount = h.bitCount;
    layout.masks = readMasks(file, h, layout.compression);
    const std::uint64_t coloursAt = kFileHeaderSize + h.size + (masksFollowHeader(h, layout.compression) ? kMasksSize : 0);
    layout.colours = readColours(file, h, coloursAt);
    placeSize(h, layout);
    placePixelData(file, Le32(fileHeader + 10), h.imageSize, layout);
    return layout;
}

}  // namespace greyport
