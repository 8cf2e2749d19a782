#pragma once

#include <cstdint>
#include <span>

#include <optional>

#include "pipeline/import/bmp_grey_table.h"
#include "pipeline/import/bmp_layout.h"
#include "pipeline/import/picture_target.h"

namespace greyport {

// Draws RLE8 or RLE4 data into the target's rows. Pixels the data does not
// reach (skipped by a delta, after the end of the bitmap, or after data that
// ends early) take colour 0 of the colour table, so a file gives the same
// picture whatever the target held before. Pixels beyond the right edge are
// dropped, not wrapped to the next row.
// Returns the row of the picture (from the top) in which the data ended
// without its end-of-bitmap mark, if it did.
std::optional<int> DrawBmpRle(std::span<const std::uint8_t> data, const BmpLayout& layout, const BmpGreyTable& greys,
                              IndexRows& target);

}  // namespace greyport
