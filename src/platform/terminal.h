#pragma once

#include <cstddef>

#include "platform/standard_streams.h"

namespace greyport {

// True when the stream goes to a terminal, where a line can be rewritten in
// place; false for a file or a pipe.
bool IsTerminal(StandardStream stream);

// The columns of the terminal the stream goes to, or 80 when it does not say
// (not a terminal, or one that reports no size).
std::size_t TerminalColumns(StandardStream stream);

}  // namespace greyport
