#pragma once

namespace greyport {

// How a picture decoded at a reduction stands for the whole picture: each
// of its pixels stands for a factor x factor square of the whole one's, the
// first square's top left at (originX, originY) of the whole picture. The
// squares cover the whole picture; those at its edges stick out past it. The
// origin is 0 until an edit mirrors an axis, which moves it to 0 or less,
// so that the squares stay on the pixels they were decoded from.
struct Reduction {
    int factor = 1;
    int width = 0;  // the whole picture's
    int height = 0;
    int originX = 0;
    int originY = 0;
    friend bool operator==(const Reduction&, const Reduction&) = default;
};

// The whole picture of width x height pixels itself.
constexpr Reduction NoReduction(int width, int height) { return {1, width, height, 0, 0}; }

}  // namespace greyport
