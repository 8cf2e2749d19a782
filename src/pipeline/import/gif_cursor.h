#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace greyport {

// Reads a GIF file front to back. The fixed-size parts (header, screen and
// image descriptors, colour tables) must be there whole, else the file is
// refused with "Premature end of data"; the variable parts (extensions, coded
// image data) may simply stop, which the try* reads report without throwing.
class GifCursor {
public:
    explicit GifCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte();
    int word();  // little-endian 16 bits
    std::span<const std::uint8_t> take(std::size_t count);

    std::optional<std::uint8_t> tryByte();
    // Up to count bytes, fewer when the file ends first.
    std::span<const std::uint8_t> takeAtMost(std::size_t count);

    // The bytes not read yet, for readers of the variable parts, which then skip what they used.
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(pos_); }
    void skip(std::size_t count) { takeAtMost(count); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace greyport
