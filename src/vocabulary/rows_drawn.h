#pragma once

#include <functional>

namespace greyport {

// Told, as a picture is drawn row by row, how many of its height rows have
// been handed over: for progress, and to stop a draw that is no longer
// wanted by throwing, which leaves the target as a draw failing there does.
// Rows spread over passes or written as palette indices are not told.
using RowsDrawn = std::function<void(int rows, int height)>;

}  // namespace greyport
