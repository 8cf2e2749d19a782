#pragma once

// Pictures standing for the one that was open before a reader draws or an
// import fails: a pixel that must be left alone shows.

#include "pipeline/import/picture_decoder.h"
#include "raster/bitmap.h"

namespace greyport::test {

// Every pixel of EarlierPicture.
inline constexpr int kEarlier = 77;

inline Bitmap EarlierPicture(int width, int height) {
    Bitmap picture;
    picture.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, kEarlier);
    return picture;
}

// A 3 x 2 earlier picture whose pixels all differ, for checking that a
// failed import left every one of them where it was.
inline Bitmap MarkedEarlierPicture() {
    Bitmap picture;
    picture.setSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.setPixel(x, y, 10 * (y * 3 + x + 1));
    return picture;
}

inline Bitmap DrawOverEarlier(PictureDecoder& decoder) {
    Bitmap target = EarlierPicture(decoder.width(), decoder.height());
    decoder.drawInto(target);
    return target;
}

}  // namespace greyport::test
