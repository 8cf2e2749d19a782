#pragma once

#include <string>

namespace greyport {

// Writes a 24-bit BMP of a diagonal colour gradient, different in every
// corner, so that a turn, an inversion or a stretch changes the add-in.
void WriteGradientBmp(const std::string& path, int width, int height);

}  // namespace greyport
