#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace greyport {

// The organiser's Z80 program that every add-in carries in front of its two
// bit-planes. It runs at 0x8000 and reads the planes from its own end
// (0x8246), so its length and every byte are fixed.
inline constexpr std::size_t kViewerCodeSize = 582;
extern const std::array<std::uint8_t, kViewerCodeSize> viewercode;

}  // namespace greyport
