#pragma once

#include <cstddef>

namespace greyport {

// Readies a fresh, not yet touched buffer that is about to be written whole
// (a picture's pixels, a file read into memory). Each 4 KiB page would
// otherwise be first touched a page fault of its own, which costs a large
// photo about as much as decoding it where faults are dear (virtual
// machines): the whole 2 MiB pages inside the buffer are to be backed by
// huge pages, 512 times fewer faults, each taken under the lock of that
// area alone; the pages around them are made present in one call. That call
// holds the process's memory map while it fills them, and another thread
// that maps or unmaps memory meanwhile waits (the window's, whose painting
// starts threads), so it is kept to what the huge pages leave: less than
// 4 MiB. Only advice: where the system cannot follow it, the pages come a
// fault at a time.
void PrepareFreshMemory(void* buffer, std::size_t bytes);

}  // namespace greyport
