#pragma once

#include <cstddef>

namespace greyport {

// Makes the pages of a fresh buffer that is about to be written whole
// present in one call, where each would otherwise be first touched a page
// fault of its own: a 1 MB photo read into memory took some 250 of them,
// and a fault costs several microseconds where they are dear (virtual
// machines). The pages take memory at once, so this is only for bytes that
// are written next. Only advice: where the system cannot do it, the pages
// come a fault at a time as before.
void PrefaultPages(void* buffer, std::size_t bytes);

}  // namespace greyport
