#pragma once

namespace greyport {

// Where display row y of an interlaced image of the given height comes in the
// coded data: first every 8th row from 0, then every 8th from 4, every 4th
// from 2, and last every 2nd from 1.
int InterlacedCodedRow(int y, int height);

}  // namespace greyport
