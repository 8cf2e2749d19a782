/*
 * Finds the EXIF orientation, 1 to 8, in a TIFF structure or in the JPEG that carries one. The
 * JPEG function walks the segments up to the first scan and hands the EXIF segment to the other,
 * which searches the first directory. Whatever is absent, cut short or malformed gives 1, upright,
 * so neither function reports an error.
 */
#include "pipeline/import/exif_orientation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace greyport {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::array<std::uint8_t, 6> kExifPrefix = {'E', 'x', 'i', 'f', 0, 0};

// Bounds-checked reads of a TIFF structure in its byte order.
class TiffReader {
public:
    TiffReader(std::span<const std::uint8_t> data, bool bigEndian) : data_(data), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> Read(std::size_t at, std::size_t bytes) const {
        // Subtracting from the size, instead of adding to the offset, keeps the test free of
        // overflow.
        if (at > data_.size() || bytes > data_.size() - at) return std::nullopt;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Takes the most significant byte first in either order: little-endian 2A 00 is read
            // as 00, then 2A, giving 42.
            const std::uint8_t b = data_[bigEndian_ ? at + i : at + bytes - 1 - i];
            v = v << 8 | b;
        }
        return v;
    }

private:
    std::span<const std::uint8_t> data_;
    bool bigEndian_;
};

bool startsWith(std::span<const std::uint8_t> data, std::span<const std::uint8_t> prefix) {
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> exif) {
    // Offsets inside the structure count from its byte-order mark, so the prefix has to go first.
    if (startsWith(exif, kExifPrefix)) exif = exif.subspan(kExifPrefix.size());
    if (exif.size() < 8) return 1;
    bool bigEndian = false;
    if (exif[0] == 'M' && exif[1] == 'M') {
        bigEndian = true;
    } else if (exif[0] != 'I' || exif[1] != 'I') {
        return 1;
    }
    const TiffReader tiff(exif, bigEndian);
    const auto magic = tiff.Read(2, 2);
    const auto directory = tiff.Read(4, 4);
    // A failed read compares unequal to 42, so this also covers a missing number.
    if (magic != 42u || !directory) return 1;
    const auto entries = tiff.Read(*directory, 2);
    if (!entries) return 1;
    for (std::uint32_t i = 0; i < *entries; ++i) {
        // Entries are 12 bytes each, after a 2-byte count: with the directory at 8, they start at
        // 10, 22, 34.
        const std::size_t entry = std::size_t{*directory} + 2 + std::size_t{i} * 12;
        const auto tag = tiff.Read(entry, 2);
        if (!tag) return 1;
        if (*tag != kOrientationTag) continue;
        const auto type = tiff.Read(entry + 2, 2);
        const auto count = tiff.Read(entry + 4, 4);
        const auto value = tiff.Read(entry + 8, 2);  // a single short sits at the start of the value field
        if (type != kShortType || count != 1u || !value || *value < 1 || *value > 8) return 1;
        return static_cast<int>(*value);
    }
    return 1;
}

int JpegExifOrientation(std::span<const std::uint8_t> jpeg) {
    if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return 1;
    std::size_t at = 2;
    for (;;) {
        // A marker is 0xFF, any number of fill bytes 0xFF, then its code.
        if (at >= jpeg.size() || jpeg[at] != 0xFF) return 1;
        while (at < jpeg.size() && jpeg[at] == 0xFF) ++at;
        if (at >= jpeg.size()) return 1;
        const std::uint8_t marker = jpeg[at++];
        // These markers have no length field, so the next marker follows at once.
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standalone) continue;
        if (marker == 0xDA || marker == 0xD9) return 1;  // the first scan, or the end: no EXIF before it
        if (jpeg.size() - at < 2) return 1;
        const std::size_t length = std::size_t{jpeg[at]} << 8 | jpeg[at + 1];
        // The length includes its own two bytes; anything below 2 would make length - 2 wrap
        // round.
        if (length < 2 || length > jpeg.size() - at) return 1;
        const std::span<const std::uint8_t> segment = jpeg.subspan(at + 2, length - 2);
        // Other data can use the same marker, so a segment without the prefix is passed over and
        // the search goes on.
        if (marker == 0xE1 && startsWith(segment, kExifPrefix)) return ExifOrientation(segment);
        at += length;
    }
}

}  // namespace greyport
