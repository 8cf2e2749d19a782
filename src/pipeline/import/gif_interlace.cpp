/*
 * Finds a row's coded position directly, by adding up the rows of the passes before its own.
 */
#include "pipeline/import/gif_interlace.h"

namespace greyport {

int InterlacedCodedRow(int y, int height) {
    // Height 10 gives passes of 2, 1, 2 and 5 rows, so row 6 is coded row 2 + 1 + 1 = 4.
    const int pass1 = (height + 7) / 8;
    const int pass2 = (height + 3) / 8;
    const int pass3 = (height + 1) / 4;
    if (y % 8 == 0) return y / 8;
    if (y % 8 == 4) return pass1 + y / 8;
    if (y % 4 == 2) return pass1 + pass2 + y / 4;
    return pass1 + pass2 + pass3 + y / 2;
}

}  // namespace greyport
