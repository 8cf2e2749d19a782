#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace greyport {

// A whole PNG file of an 8-bit grey picture: width x height grey values, row
// by row from the top, each row width bytes. The same pixels always give the
// same bytes. Throws Error when the encoder refuses.
std::vector<std::uint8_t> EncodeGreyPng(int width, int height, std::span<const std::uint8_t> greys);

// The same for a colour picture: three bytes a pixel, red, green, blue.
std::vector<std::uint8_t> EncodeColourPng(int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace greyport
