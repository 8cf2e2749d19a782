#pragma once

// EXIF data made at test time: a TIFF header and one directory.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace greyport::exif_bytes {

struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint32_t value;  // a short is stored at the start of the field
};

inline std::vector<std::uint8_t> Tiff(bool bigEndian, const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> out;
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    out.push_back(bigEndian ? 'M' : 'I');
    out.push_back(bigEndian ? 'M' : 'I');
    put(42, 2);
    put(8, 4);  // the directory right behind the header
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.type, 2);
        put(e.count, 4);
        if (e.type == 3) {
            put(e.value, 2);
            put(0, 2);
        } else {
            put(e.value, 4);
        }
    }
    put(0, 4);  // no next directory
    return out;
}

inline std::vector<std::uint8_t> Orientation(int value, bool bigEndian = false) {
    return Tiff(bigEndian, {{0x010F, 2, 4, 0}, {0x0112, 3, 1, static_cast<std::uint32_t>(value)}});
}

// The EXIF data in a JPEG: an APP1 segment right after the start of image.
inline std::vector<std::uint8_t> InJpeg(const std::vector<std::uint8_t>& jpeg, const std::vector<std::uint8_t>& tiff) {
    const std::size_t length = 2 + 6 + tiff.size();
    const std::uint8_t segment[] = {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                                    static_cast<std::uint8_t>(length), 'E', 'x', 'i', 'f', 0, 0};
    // Copied into a buffer of the final size: GCC 12 at -O2 warns falsely
    // (-Warray-bounds) on a vector grown by insert after a short start.
    std::vector<std::uint8_t> out(jpeg.size() + std::size(segment) + tiff.size());
    auto at = std::copy_n(jpeg.begin(), 2, out.begin());
    at = std::copy(std::begin(segment), std::end(segment), at);
    at = std::copy(tiff.begin(), tiff.end(), at);
    std::copy(jpeg.begin() + 2, jpeg.end(), at);
    return out;
}

}  // namespace greyport::exif_bytes
