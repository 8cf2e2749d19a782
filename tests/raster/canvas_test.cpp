/*
 * Checks drawing on a bitmap through a canvas: outlined and filled rectangles, lines, and copies
 * of other bitmaps, stretched or not. Most tests start from a white image, draw, and compare the
 * whole result as text, so a stray pixel anywhere fails them. The 1-bit cases read pixels or
 * packed bytes instead.
 */
#include "raster/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace greyport {
namespace {

// A small 8-bit image drawn as text: one character per pixel, 'W' for 255,
// '#' for 0, digits for their own value.
std::string picture(const Bitmap& b) {
    std::string out;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const int p = b.pixel(x, y);
            out += p == 255 ? 'W' : p == 0 ? '#' : static_cast<char>('0' + p);
        }
        out += '\n';
    }
    return out;
}

Bitmap blank(int w, int h) {
    Bitmap b;
    b.setSize(w, h);
    return b;
}

TEST(Canvas, RectangleOutlinesAndFills) {
    Bitmap b = blank(5, 4);
    Canvas c(b);
    c.brush.colour = {5, 5, 5};
    // The right and bottom edges are exclusive: the outline runs through columns and rows 0 and 3,
    // leaving column 4 white.
    c.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(picture(b), "####W\n#55#W\n#55#W\n####W\n");
    c.brush.style = BrushStyle::bsClear;
    c.pen.colour = kWhite;
    c.Rectangle(1, 0, 5, 3);
    EXPECT_EQ(picture(b), "#WWWW\n#W5#W\n#WWWW\n####W\n") << "a clear brush leaves the inside alone";
}

TEST(Canvas, RectangleOutsideTheImageOnlyFills) {
    Bitmap b = blank(3, 2);
    b.ScanLine(0)[0] = 0;
    Canvas c(b);
    // The outline falls on columns -1 and 3 and rows -1 and 2, all outside, so only the white fill
    // reaches the image.
    c.Rectangle(-1, -1, 4, 3);
    EXPECT_EQ(picture(b), "WWW\nWWW\n");
}

TEST(Canvas, OneBitFillsAcrossByteBoundaries) {
    Bitmap b = blank(26, 3);
    b.setPixelFormat(PixelFormat::pf1bit);
    Canvas c(b);
    // The insides filled are columns 3 to 20, across three bytes with both ends part-way; 8 to 15,
    // exactly one byte; and 2 to 5, within a single byte.
    for (auto [x1, x2] : {std::pair{3, 21}, std::pair{8, 16}, std::pair{2, 6}}) {
        c.brush.colour = kWhite;
        c.Rectangle(-1, -1, 27, 4);
        c.brush.colour = kBlack;
        c.Rectangle(x1 - 1, 0, x2 + 1, 3);
        for (int x = 0; x < 26; ++x) EXPECT_EQ(b.pixel(x, 1), x >= x1 - 1 && x <= x2 ? 0 : 1) << x1 << ".." << x2 << " at " << x;
    }
}

TEST(Canvas, LinesStopShortOfTheirEndPoint) {
    Bitmap b = blank(6, 4);
    Canvas c(b);
    c.MoveTo(0, 3);
    c.LineTo(3, 0);
    // The first line left its end point (3, 0) undrawn but moved the position there, so this one
    // begins by drawing it.
    c.LineTo(5, 0);
    EXPECT_EQ(picture(b), "WWW##W\nWW#WWW\nW#WWWW\n#WWWWW\n");
}

TEST(Canvas, StretchDrawSamplesTheMiddleOfEachSourceArea) {
    Bitmap src = blank(6, 1);
    for (int x = 0; x < 6; ++x) src.ScanLine(0)[x] = static_cast<std::uint8_t>(x + 1);
    Bitmap b = blank(3, 1);
    Canvas c(b);
    c.StretchDraw({0, 0, 3, 1}, src);
    EXPECT_EQ(picture(b), "246\n") << "columns (2x+1)*6 div 6 = 1, 3, 5";
    // Columns -1, 0 and 1 map to source columns 1, 3 and 5. The first is cut off, and column 2
    // keeps its earlier 6.
    c.StretchDraw({-1, 0, 2, 1}, src);
    EXPECT_EQ(picture(b), "466\n") << "clipping comes after the mapping";
    Bitmap wide = blank(7, 1);
    Canvas w(wide);
    w.StretchDraw({0, 0, 12, 1}, src);
    EXPECT_EQ(picture(wide), "1122334\n");
}

TEST(Canvas, EmptyRectanglesAndSourcesDrawNothing) {
    Bitmap src = blank(2, 2);
    src.ScanLine(0)[0] = src.ScanLine(0)[1] = src.ScanLine(1)[0] = src.ScanLine(1)[1] = 0;
    Bitmap b = blank(3, 3);
    Canvas c(b);
    c.StretchDraw({0, 1, 3, 1}, src);
    c.StretchDraw({1, 0, 1, 3}, src);
    c.StretchDraw({0, 0, 3, 3}, Bitmap());
    c.Draw(3, 0, src);
    EXPECT_EQ(picture(b), "WWW\nWWW\nWWW\n");
    // Only the source's lower left pixel lands inside, at (2, 0).
    c.Draw(2, -1, src);
    EXPECT_EQ(picture(b), "WW#\nWWW\nWWW\n");
}

TEST(Canvas, DrawingMatchesColoursToTheTargetPalette) {
    Bitmap src = blank(4, 1);
    const std::uint8_t greys[] = {0, 85, 170, 255};
    for (int x = 0; x < 4; ++x) src.ScanLine(0)[x] = greys[x];
    Bitmap mono = blank(4, 1);
    mono.setPixelFormat(PixelFormat::pf1bit);
    Canvas(mono).Draw(0, 0, src);
    // Four pixels fill the high half of the byte; the shift drops the bits that belong to no
    // pixel.
    EXPECT_EQ(mono.ScanLine(0)[0] >> 4, 0b0011);
}

}  // namespace
}  // namespace greyport
