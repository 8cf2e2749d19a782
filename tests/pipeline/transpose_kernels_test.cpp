#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "pipeline/edits_kernels.h"

namespace greyport {
namespace {

// Bytes from a running generator, so that a block or a row put in the wrong
// place shows as a difference anywhere in the picture.
Bitmap noisePicture(int width, int height) {
    Bitmap b;
    b.setSize(width, height);
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(width * 7919 + height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            b.ScanLine(y)[x] = static_cast<std::uint8_t>(state >> 24);
        }
    return b;
}

// The number of target pixels that are not source row r, column i at row
// W - 1 - i, column r.
int misplacedPixels(const Bitmap& source, const Bitmap& turned) {
    const int W = source.width(), H = source.height();
    int misplaced = 0;
    for (int r = 0; r < H; ++r)
        for (int i = 0; i < W; ++i) misplaced += turned.ScanLine(W - 1 - i)[r] != source.ScanLine(r)[i];
    return misplaced;
}

int differingRows(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        differing += std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<std::size_t>(a.width())) != 0;
    return differing;
}

// Sizes around the 16-pixel blocks, the 32-column strips and the 64-column
// tiles in width, and around the blocks and the 512-row bands in height.
TEST(TransposeKernels, EveryKernelTurnsEverySizeAsThePortableOneDoes) {
    const int widths[] = {1, 2, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 80, 97, 112, 113, 130};
    const int heights[] = {1, 3, 15, 16, 17, 33, 511, 512, 513, 1030};
    const auto kernels = AvailableTransposeKernels();
    ASSERT_EQ(kernels.front(), TransposeKernel::Portable);
    for (const int width : widths)
        for (const int height : heights) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            const Bitmap source = noisePicture(width, height);
            Bitmap portable = source;
            RotateWith(TransposeKernel::Portable, portable, {});
            ASSERT_EQ(portable.width(), height);
            ASSERT_EQ(portable.height(), width);
            ASSERT_EQ(misplacedPixels(source, portable), 0);
            for (std::size_t k = 1; k < kernels.size(); ++k) {
                SCOPED_TRACE(testing::Message() << "kernel " << static_cast<int>(kernels[k]));
                Bitmap turned = source;
                RotateWith(kernels[k], turned, {});
                ASSERT_EQ(turned.width(), height);
                EXPECT_EQ(differingRows(turned, portable), 0);
            }
        }
}

}  // namespace
}  // namespace greyport
