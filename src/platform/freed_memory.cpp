/*
 * Sets malloc's mapping threshold for the whole process.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

namespace greyport {

// Setting any value also stops glibc adjusting the threshold itself.
void GiveBackLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

}  // namespace greyport
