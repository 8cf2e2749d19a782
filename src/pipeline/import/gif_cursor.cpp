/*
 * Walks a byte span it does not own, front to back. take() throws before it consumes anything,
 * while takeAtMost() hands out what is left.
 */
#include "pipeline/import/gif_cursor.h"

#include <algorithm>

#include "platform/error.h"

namespace greyport {

std::span<const std::uint8_t> GifCursor::take(std::size_t count) {
    // pos_ never passes the size, so this subtraction cannot wrap, as pos_ + count could for a
    // huge count.
    if (bytes_.size() - pos_ < count) throw Error("Premature end of data");
    return takeAtMost(count);
}

std::uint8_t GifCursor::byte() { return take(1)[0]; }

int GifCursor::word() {
    const auto w = take(2);
    return w[0] | (w[1] << 8);
}

std::optional<std::uint8_t> GifCursor::tryByte() {
    if (pos_ == bytes_.size()) return std::nullopt;
    return bytes_[pos_++];
}

std::span<const std::uint8_t> GifCursor::takeAtMost(std::size_t count) {
    const std::size_t n = std::min(count, bytes_.size() - pos_);
    const auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
}

}  // namespace greyport
