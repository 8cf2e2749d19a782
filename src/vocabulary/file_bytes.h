#pragma once

#include <cstdint>
#include <vector>

namespace greyport {

// A file's bytes held in memory.
using FileBytes = std::vector<std::uint8_t>;

}  // namespace greyport
