#pragma once

#include <array>
#include <string>

#include "metrics.h"
#include "raster/bitmap.h"
#include "raster/rect.h"

namespace greyport {

// How low the blurred RMSE of a screen of the layout gets at each of kSigmas:
// that of the screen a direct binary search for that sigma's own Gaussian
// finds, started from serpentine Floyd-Steinberg and run until no change
// helps. A fixed start and eye, so that the figure does not move when the
// dbs dither changes; what dbs gives is measured against it.
using Floor = std::array<double, kSigmas.size()>;

// The floor of the layout over the rectangle, read from cacheFolder when it
// was found before (a file named by the layout's bytes) and written there
// otherwise; an empty cacheFolder finds it afresh.
Floor FloorOf(const Bitmap& layout, const Rect& r, const std::string& cacheFolder);

}  // namespace greyport
