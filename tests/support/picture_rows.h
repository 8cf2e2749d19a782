#pragma once

#include <cstdint>
#include <initializer_list>

#include "raster/bitmap.h"

namespace greyport {

// A small 8-bit, 256-grey picture written out row by row in a test.
inline Bitmap PictureFromRows(std::initializer_list<std::initializer_list<int>> rows) {
    Bitmap b;
    b.setSize(rows.size() ? static_cast<int>(rows.begin()->size()) : 0, static_cast<int>(rows.size()));
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (int value : row) b.ScanLine(y)[x++] = static_cast<std::uint8_t>(value);
        ++y;
    }
    return b;
}

}  // namespace greyport
