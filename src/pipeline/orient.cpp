#include "pipeline/orient.h"

#include "pipeline/edits.h"

namespace greyport {

// Orientations 5 to 8 swap width and height. They all start with the
// quarter turn counter-clockwise, which is orientation 8 and transposes in
// blocks that stay in cache; reading the stored picture down its columns
// instead misses the cache at every pixel of a large one. The mirrors after
// it run along rows.
void Orient(Bitmap& picture, int orientation) {
    switch (orientation) {
    case 2: return FlipHorizontal(picture);
    case 3: FlipHorizontal(picture); return FlipVertical(picture);
    case 4: return FlipVertical(picture);
    case 5: Rotate(picture, nullptr); return FlipVertical(picture);
    case 6: return Rotate(picture, nullptr, Turn::Clockwise);
    case 7: Rotate(picture, nullptr); return FlipHorizontal(picture);
    case 8: return Rotate(picture, nullptr);
    default: return;
    }
}

}  // namespace greyport
