#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace greyport {

// Writes the bytes to what path leads to, where the system lets this
// process open it for writing. A missing or regular file is replaced in one
// step (a temporary file beside it, renamed over it), so the old file is
// never lost; the replacement keeps the old permission bits (not setuid or
// setgid) and its owner and group. A device or FIFO is written in place and
// stays what it is; a link stays a link, and a link that leads nowhere gets
// its file made. Where no replacement can be made (a read-only folder, an
// owner that cannot be kept), a writable file is written in place, which is
// not atomic. Throws IoError with the code of the first failure.
void ReplaceFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Writes the bytes as a new file at path, as ReplaceFile writes a missing
// one, but never in the place of anything: where an entry of any kind is
// there by the time the file is put in place, that entry stays and IoError
// kAlreadyThere is thrown.
void CreateNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace greyport
