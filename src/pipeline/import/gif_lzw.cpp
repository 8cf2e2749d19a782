#include "pipeline/import/gif_lzw.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/error.h"
#include "raster/bytes_for_overwrite.h"

namespace greyport {

namespace {

constexpr unsigned kMaxCodes = 4096;
constexpr int kMaxWidth = 12;
// Room past the write position for one whole string plus the overrun of the
// 16-byte copies.
constexpr std::size_t kSlack = kMaxCodes + 32;

// Codes are packed least significant bit first across the sub-blocks, which
// are read in place, four bytes at a time where a block allows.
class CodeReader {
public:
    explicit CodeReader(GifSubBlocks& blocks) : blocks_(blocks) {}

    bool read(int width, unsigned& code) {
        if (bits_ < width && !refill(width)) return false;
        code = static_cast<unsigned>(acc_) & ((1u << width) - 1);
        acc_ >>= width;
        bits_ -= width;
        return true;
    }

private:
    // A code cut off by the end of the data is dropped.
    bool refill(int width) {
        while (bits_ < width) {
            if (block_.size() >= 4) {
                const std::uint64_t word = std::uint32_t{block_[0]} | std::uint32_t{block_[1]} << 8 |
                                           std::uint32_t{block_[2]} << 16 | std::uint32_t{block_[3]} << 24;
                acc_ |= word << bits_;
                bits_ += 32;
                block_ = block_.subspan(4);
            } else if (!block_.empty()) {
                acc_ |= std::uint64_t{block_[0]} << bits_;
                bits_ += 8;
                block_ = block_.subspan(1);
            } else {
                block_ = blocks_.next();
                if (block_.empty()) return false;
            }
        }
        return true;
    }

    GifSubBlocks& blocks_;
    std::span<const std::uint8_t> block_;
    std::uint64_t acc_ = 0;
    int bits_ = 0;
};

// Grows by doubling up to the frame's size, always keeping kSlack spare bytes.
class GrowingBuffer {
public:
    GrowingBuffer(std::size_t limit, std::size_t sizeHint)
        : limit_(limit), capacity_(std::min(limit, std::max<std::size_t>(sizeHint * 4, 1 << 16))) {
        bytes_ = BytesForOverwrite(capacity_ + kSlack);
    }

    std::uint8_t* roomAt(std::size_t pos) {
        if (pos > capacity_) grow(pos);
        return bytes_.get();
    }

    std::unique_ptr<std::uint8_t[]> release() { return std::move(bytes_); }

private:
    void grow(std::size_t pos) {
        const std::size_t capacity = std::min(limit_, std::max(capacity_ * 2, pos));
        auto bigger = BytesForOverwrite(capacity + kSlack);
        std::memcpy(bigger.get(), bytes_.get(), capacity_ + kSlack);
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::size_t limit_;
    std::size_t capacity_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

// Every table entry's string already lies in the output: it is the previous
// code's string plus the next pixel, so an entry is kept as its place and
// length and expanded by copying, with no chain to walk.
inline void copyString(std::uint8_t* dst, const std::uint8_t* src, std::size_t length) {
    // The source ends at or before dst, so bytes read past it are only ever
    // copied to places past the string, which later codes overwrite.
    for (std::size_t i = 0; i < length; i += 16) {
        std::uint8_t chunk[16];
        std::memcpy(chunk, src + i, 16);
        std::memcpy(dst + i, chunk, 16);
    }
}

[[noreturn]] void throwCircular() { throw Error("Circular decoder table entry"); }

template <bool Keep>
std::size_t runLzw(GifSubBlocks& data, int minCodeSize, std::size_t limit, GrowingBuffer* out) {
    // A code size the table cannot hold leaves the image without data.
    if (minCodeSize < 1 || minCodeSize >= kMaxWidth) return 0;
    const unsigned clear = 1u << minCodeSize;
    const unsigned endCode = clear + 1;
    std::array<std::uint32_t, kMaxCodes> place;
    std::array<std::uint16_t, kMaxCodes> length;

    CodeReader codes(data);
    unsigned next = clear + 2;
    int width = minCodeSize + 1;
    bool havePrev = false;
    std::size_t prevPlace = 0;
    std::size_t prevLength = 0;
    std::size_t pos = 0;
    unsigned code = 0;
    while (pos < limit && codes.read(width, code)) {
        if (code == clear) {
            next = clear + 2;
            width = minCodeSize + 1;
            havePrev = false;
            continue;
        }
        if (code == endCode) break;
        std::uint8_t* o = nullptr;
        if constexpr (Keep) o = out->roomAt(pos);
        std::size_t len = 1;
        if (code < clear) {
            if constexpr (Keep) o[pos] = static_cast<std::uint8_t>(code);
        } else if (!havePrev) {
            throwCircular();
        } else if (code < next) {
            len = length[code];
            if constexpr (Keep) copyString(o + pos, o + place[code], len);
        } else if (code == next) {
            // The code being defined right now: the previous string and its own first pixel.
            len = prevLength + 1;
            if constexpr (Keep) {
                copyString(o + pos, o + prevPlace, prevLength);
                o[pos + prevLength] = o[prevPlace];
            }
        } else {
            throwCircular();
        }
        if (havePrev && next < kMaxCodes) {
            place[next] = static_cast<std::uint32_t>(prevPlace);
            length[next] = static_cast<std::uint16_t>(prevLength + 1);
            ++next;
            if (next >= (1u << width) && width < kMaxWidth) ++width;
        }
        havePrev = true;
        prevPlace = pos;
        prevLength = len;
        pos += len;
    }
    return std::min(pos, limit);
}

}  // namespace

LzwPixels DecodeLzw(GifSubBlocks& data, int minCodeSize, std::size_t limit, std::size_t sizeHint) {
    GrowingBuffer out(limit, sizeHint);
    const std::size_t count = runLzw<true>(data, minCodeSize, limit, &out);
    return {out.release(), count};
}

std::size_t CheckLzw(GifSubBlocks& data, int minCodeSize, std::size_t limit) {
    return runLzw<false>(data, minCodeSize, limit, nullptr);
}

}  // namespace greyport
