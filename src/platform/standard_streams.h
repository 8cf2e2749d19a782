#pragma once

#include <string_view>

namespace greyport {

// The two streams a program started from a terminal reports on.
enum class StandardStream { Output, Error };

// Writes bytes to the stream as they are, through the same buffer as every
// other write of this process to it, so they keep their order.
void WriteTo(StandardStream stream, std::string_view bytes);

// Puts everything written to standard output out of the process's buffers.
// Throws IoError when that or any earlier write to it failed (a full disk,
// /dev/full, a closed pipe), so a report nobody got is not taken for one
// that was written.
void FlushStandardOutput();

}  // namespace greyport
