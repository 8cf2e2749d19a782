#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace greyport {

// Writes the bytes to path without ever losing the file that was there:
// a temporary file in the same folder is written, flushed and renamed over
// the destination. Throws IoError with the code of the first failure.
void SaveAddin(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace greyport
