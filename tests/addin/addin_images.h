#pragma once

#include <cstdint>

#include "vocabulary/grey_images.h"

namespace greyport {

// A screen image of one grey level all over and an icon of one byte value in
// every row byte: the smallest inputs that show what the writer does to them.
struct AddinImages {
    explicit AddinImages(int level = 3, std::uint8_t icoByte = 0xFF) {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) images.screen.ScanLine(y)[x] = static_cast<std::uint8_t>(level);
        for (int y = 0; y < kIconHeight; ++y)
            for (int k = 0; k < kIconWidth / 8; ++k) images.ico.ScanLine(y)[k] = icoByte;
    }

    const Bitmap& ico() const { return images.ico; }
    Bitmap& screen() { return images.screen; }

    GreyImages images;
};

}  // namespace greyport
