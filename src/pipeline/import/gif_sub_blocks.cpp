#include "pipeline/import/gif_sub_blocks.h"

#include <algorithm>

namespace greyport {

std::span<const std::uint8_t> GifSubBlocks::next() {
    if (ended_ || pos_ == bytes_.size()) {
        ended_ = true;
        return {};
    }
    const std::size_t declared = bytes_[pos_++];
    const std::size_t size = std::min(declared, bytes_.size() - pos_);
    ended_ = size == 0;
    const auto block = bytes_.subspan(pos_, size);
    pos_ += size;
    return block;
}

std::size_t GifSubBlocks::skipRest() {
    // Every block read consumes at least its length byte, so this ends.
    while (!next().empty()) {
    }
    return pos_;
}

}  // namespace greyport
