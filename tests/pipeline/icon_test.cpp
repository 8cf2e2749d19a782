/*
 * Draws the 40 x 32 icon from a 240 x 120 screen and checks it row by row: a hook on rows 0 to 5,
 * a framed miniature of the screen on rows 6 to 25, and white below. The fixture holds the images
 * and a canvas on the icon, and each test fills the screen before it draws.
 */
#include "pipeline/icon.h"

#include <gtest/gtest.h>

#include <string>

#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

// Writes a set pixel, white, as '.' and a clear one, black, as '#', so a failure prints the row as
// a picture.
std::string row(const Bitmap& ico, int y) {
    std::string out;
    for (int x = 0; x < 40; ++x) out += ico.pixel(x, y) ? '.' : '#';
    return out;
}

class IconTest : public ::testing::Test {
protected:
    void fillScreen(int level) {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) images.screen.ScanLine(y)[x] = static_cast<std::uint8_t>(level);
    }
    void draw() { DrawIcon(canvas, images.screen); }

    GreyImages images;
    // Declared after images because members are built in that order and the canvas is made from
    // images.ico.
    Canvas canvas{images.ico};
};

TEST_F(IconTest, DrawsHookFrameAndWhiteBelow) {
    fillScreen(3);
    draw();
    const std::string hook[] = {
        "...................##...................", "..................#..#..................",
        ".................#....#.................", "................#......#................",
        "...............#........#...............", "..............#..........#..............",
    };
    // Row y of the hook is black at columns 19 - y and 20 + y, so row 5 has them at 14 and 25.
    for (int y = 0; y < 6; ++y) EXPECT_EQ(row(images.ico, y), hook[y]) << y;
    const std::string frame(40, '#');
    const std::string inside = "#" + std::string(38, '.') + "#";
    EXPECT_EQ(row(images.ico, 6), frame);
    for (int y = 7; y < 25; ++y) EXPECT_EQ(row(images.ico, y), inside) << y;
    EXPECT_EQ(row(images.ico, 25), frame);
    for (int y = 26; y < 32; ++y) EXPECT_EQ(row(images.ico, y), std::string(40, '.')) << y;
}

TEST_F(IconTest, MiniatureMatchesLevelsToBlackAndWhite) {
    for (int level = 0; level < 4; ++level) {
        fillScreen(level);
        draw();
        // Miniature pixel (20, 15) samples the screen at (6 * 20 + 3, 6 * (15 - 6) + 3) = (123,
        // 57). Levels 0 and 1 come out black, 2 and 3 white.
        EXPECT_EQ(images.ico.pixel(20, 15), level >= 2 ? 1 : 0) << level;
        EXPECT_EQ(images.ico.pixel(0, 0), 1);
        EXPECT_EQ(images.ico.pixel(0, 6), 0);
    }
}

TEST_F(IconTest, EachMiniaturePixelSamplesTheSameSpotOfItsBlock) {
    fillScreen(3);
    // Black only at (6i + 3, 6j + 3) for one block; other spots of other blocks.
    images.screen.ScanLine(6 * 5 + 3)[6 * 7 + 3] = 0;
    // One row above the sampled spot of block (9, 8); the next line is one column to the right of
    // that of block (11, 8). Neither may show.
    images.screen.ScanLine(6 * 8 + 2)[6 * 9 + 3] = 0;
    images.screen.ScanLine(6 * 8 + 3)[6 * 11 + 4] = 0;
    draw();
    // The miniature starts at icon row 6, so block (7, 5) is pixel (7, 11).
    EXPECT_EQ(images.ico.pixel(7, 6 + 5), 0);
    EXPECT_EQ(images.ico.pixel(9, 6 + 8), 1);
    EXPECT_EQ(images.ico.pixel(11, 6 + 8), 1);
}

TEST_F(IconTest, NothingOfTheEarlierIconSurvives) {
    fillScreen(0);
    draw();
    fillScreen(3);
    draw();
    // Row 12 was black right across after the first drawing, so anything left of it would show
    // between the frame's sides.
    EXPECT_EQ(row(images.ico, 12), "#" + std::string(38, '.') + "#");
}

}  // namespace
}  // namespace greyport
