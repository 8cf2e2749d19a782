#pragma once

#include <cstdint>

namespace greyport {

// The random dither's number source: a 32-bit linear congruential generator
// that starts at 0 with the program and is never reseeded, so the same
// actions after start give the same pictures on every run.
class DitherGenerator {
public:
    // A number below n: the upper 32 bits of the new state times n.
    std::uint32_t Below(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
    }

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

}  // namespace greyport
