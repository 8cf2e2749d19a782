#include "pipeline/import/gif_lzw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/error.h"

namespace greyport {

namespace {

constexpr unsigned kMaxCodes = 4096;
constexpr int kMaxWidth = 12;
// Room past the write position for one whole string plus the overrun of the
// 16-byte copies.
constexpr std::size_t kSlack = kMaxCodes + 32;

// Codes are packed least significant bit first across the joined sub-blocks.
class CodeReader {
public:
    explicit CodeReader(std::span<const std::uint8_t> data) : data_(data), bitCount_(data.size() * 8) {}

    bool read(int width, unsigned& code) {
        if (bitPos_ + static_cast<std::size_t>(width) > bitCount_) return false;
        const std::size_t at = bitPos_ >> 3;
        code = (load32(at) >> (bitPos_ & 7)) & ((1u << width) - 1);
        bitPos_ += static_cast<std::size_t>(width);
        return true;
    }

private:
    std::uint32_t load32(std::size_t at) const {
        std::uint32_t word = 0;
        if (at + 4 <= data_.size() && std::endian::native == std::endian::little) {
            std::memcpy(&word, data_.data() + at, 4);
            return word;
        }
        for (std::size_t i = 0; i < 4 && at + i < data_.size(); ++i) word |= std::uint32_t{data_[at + i]} << (8 * i);
        return word;
    }

    std::span<const std::uint8_t> data_;
    std::size_t bitCount_;
    std::size_t bitPos_ = 0;
};

// Grows by doubling up to the frame's size, always keeping kSlack spare bytes.
class GrowingBuffer {
public:
    GrowingBuffer(std::size_t limit, std::size_t dataSize)
        : limit_(limit), capacity_(std::min(limit, std::max<std::size_t>(dataSize * 4, 1 << 16))) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_ + kSlack);
    }

    std::uint8_t* roomAt(std::size_t pos) {
        if (pos > capacity_) grow(pos);
        return bytes_.get();
    }

    std::unique_ptr<std::uint8_t[]> release() { return std::move(bytes_); }

private:
    void grow(std::size_t pos) {
        const std::size_t capacity = std::min(limit_, std::max(capacity_ * 2, pos));
        auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity + kSlack);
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
std::size_t runLzw(std::span<const std::uint8_t> data, int minCodeSize, std::size_t limit, GrowingBuffer* out) {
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

LzwPixels DecodeLzw(std::span<const std::uint8_t> data, int minCodeSize, std::size_t limit) {
    GrowingBuffer out(limit, data.size());
    const std::size_t count = runLzw<true>(data, minCodeSize, limit, &out);
    return {out.release(), count};
}

std::size_t CheckLzw(std::span<const std::uint8_t> data, int minCodeSize, std::size_t limit) {
    return runLzw<false>(data, minCodeSize, limit, nullptr);
}

}  // namespace greyport
