#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace greyport {

// One bit for each of count pixels, all clear at first: an eighth of the
// memory of a byte each, for a large screen.
class PixelBits {
public:
    void assign(std::size_t count) { words_.assign((count + 63) / 64, 0); }

    bool test(std::size_t i) const { return (words_[i / 64] >> (i % 64) & 1) != 0; }
    void set(std::size_t i, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        words_[i / 64] = on ? words_[i / 64] | bit : words_[i / 64] & ~bit;
    }

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace greyport
