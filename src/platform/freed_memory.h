#pragma once

namespace greyport {

// From now on every block of a megabyte or more is its own mapping, given
// back to the system when freed. The C library otherwise raises that line
// to the size of each large block freed (up to 32 MB), and keeps blocks
// below it in the heap of the thread that freed them: pictures converted
// side by side on many threads then leave each thread's heap holding tens
// of megabytes that no picture counts.
void GiveBackLargeBlocksWhenFreed();

}  // namespace greyport
