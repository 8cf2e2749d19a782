#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster/bitmap.h"

namespace greyport {

// The whole add-in file in memory: header line, title (UTF-8 in, code page
// 1252 out, cut to 8 bytes) and CR LF, description (cut to 32 bytes) and 0x00,
// the load length, the icon's 32 rows of 5 complemented bytes, the viewer
// block and the screen image's two bit-planes. 7972 + lt + ld bytes.
std::vector<std::uint8_t> AssembleAddin(const std::string& title, const std::string& description, const Bitmap& ico,
                                        const Bitmap& screen);

}  // namespace greyport
