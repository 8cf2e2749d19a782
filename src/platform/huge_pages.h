#pragma once

#include <cstddef>

namespace greyport {

// Asks the system to back the whole 2 MiB pages inside a fresh, not yet
// touched buffer with huge pages. Large pictures are otherwise
// first touched a page fault every 4 KiB, which costs about as much as
// decoding a large JPEG where page faults are dear (virtual machines).
// Only advice: without huge pages nothing changes, and where the system
// knows no such advice this does nothing.
void AdviseHugePages(void* buffer, std::size_t bytes);

}  // namespace greyport
