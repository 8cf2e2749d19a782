#pragma once

#include <string_view>

namespace greyport {

// The two streams a program started from a terminal reports on.
enum class StandardStream { Output, Error };

// Writes bytes to the stream as they are, through the same buffer as every
// other write of this process to it, so they keep their order.
void WriteTo(StandardStream stream, std::string_view bytes);

}  // namespace greyport
