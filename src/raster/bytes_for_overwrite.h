#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace greyport {

// count bytes left uninitialised, for buffers that are written before they
// are read (pixels, decoded strings). std::make_unique_for_overwrite does the
// same, but the libc++ of Debian's emscripten lacks it.
inline std::unique_ptr<std::uint8_t[]> BytesForOverwrite(std::size_t count) {
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[count]);
}

}  // namespace greyport
