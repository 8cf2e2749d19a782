#pragma once

#include <cstdint>
#include <span>

#include "pipeline/import/bmp_grey_table.h"
#include "pipeline/import/bmp_layout.h"
#include "pipeline/import/picture_target.h"

namespace greyport {

// Draws uncompressed or bit-field rows, which the layout has checked the data
// to hold in full, into the target's rows.
void DrawBmpRows(std::span<const std::uint8_t> data, const BmpLayout& layout, const BmpGreyTable& greys, IndexRows& target);

}  // namespace greyport
