#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace greyport {

// The extension of the picture type (one of PictureTypes()) whose signature
// the first bytes of a file carry, for a file that has no name to go by:
// ".bmp", ".gif", ".jpg", ".png", ".webp" or ".adn"; empty when they carry
// none of them.
std::string_view ExtensionBySignature(std::span<const std::uint8_t> bytes);

}  // namespace greyport
