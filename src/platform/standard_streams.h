#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// What was read of standard input: at most the bytes asked for, and
// whether the stream held more than that (which is left unread).
struct StandardInputBytes {
    std::vector<std::uint8_t> bytes;
    bool more = false;
};

// Reads standard input to its end, but no more than atMost bytes of it,
// however long the stream runs on. Throws Error("Stream read error") when a
// read fails.
StandardInputBytes ReadStandardInput(std::size_t atMost);

}  // namespace greyport
