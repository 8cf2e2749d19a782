#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace greyport::test {

using Bytes = std::vector<std::uint8_t>;

void WriteFile(const std::string& path, const Bytes& bytes);
// The whole file; empty when it cannot be read.
Bytes ReadFile(const std::string& path);

// A 24-bit BMP of a diagonal colour gradient, different in every corner and
// in every channel, so that a turn, an inversion or a stretch changes the
// add-in.
Bytes GradientBmp(int width, int height);
void WriteGradientBmp(const std::string& path, int width, int height);

}  // namespace greyport::test
