#include "pipeline/import/png_stream.h"

#include <algorithm>
#include <cstring>

namespace greyport {

namespace {

// A chunk's length field, type, and CRC around its data.
constexpr std::size_t kChunkFrame = 12;

std::size_t chunkBytes(std::span<const std::uint8_t> at) {
    const std::size_t length = std::size_t{at[0]} << 24 | std::size_t{at[1]} << 16 | std::size_t{at[2]} << 8 | at[3];
    return kChunkFrame + length;
}

// A text chunk, or an eXIf chunk with no data, which the decoder refuses
// (as past its limits) where it only means that the picture is not turned.
bool passedOver(std::span<const std::uint8_t> at) {
    const auto* type = reinterpret_cast<const char*>(at.data() + 4);
    if (std::memcmp(type, "eXIf", 4) == 0) return chunkBytes(at) == kChunkFrame;
    return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0;
}

}  // namespace

void PngStream::startChunk() {
    while (unread_.size() >= 8 && passedOver(unread_)) unread_ = unread_.subspan(std::min(chunkBytes(unread_), unread_.size()));
    chunkLeft_ = unread_.size() >= 4 ? chunkBytes(unread_) : unread_.size();
}

bool PngStream::Read(std::uint8_t* destination, std::size_t length) {
    while (length > 0) {
        if (chunkLeft_ == 0) startChunk();
        // A cut file can hold fewer bytes than chunkLeft_ still promises, so the span's size
        // bounds the copy too; 0 means the file is used up.
        const std::size_t count = std::min({length, chunkLeft_, unread_.size()});
        if (count == 0) return false;
        std::memcpy(destination, unread_.data(), count);
        destination += count;
        length -= count;
        chunkLeft_ -= count;
        unread_ = unread_.subspan(count);
    }
    return true;
}

}  // namespace greyport
