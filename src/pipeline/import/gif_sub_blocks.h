#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace greyport {

// The data that follows an extension label or an image's code size: blocks
// of up to 255 bytes, each after its length byte, ended by an empty block.
// A file that stops first simply ends the data.
class GifSubBlocks {
public:
    explicit GifSubBlocks(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The next block's bytes (fewer when the file ends inside it); empty at the end of the data.
    std::span<const std::uint8_t> next();

    // Skips the blocks not yet read and returns how many bytes the data took, terminator included.
    std::size_t skipRest();

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

}  // namespace greyport
