/*
 * Pins down how a bitmap stores pixels and keeps their meaning as its size, format or palette
 * changes. Pixels are palette indices, so a change of format or palette has to match colours
 * again, while a resize keeps the indices and fills new area with white. The tests read rows
 * through ScanLine to see the raw bytes, and through pixel where the value matters more than the
 * packing. A moved-from bitmap must behave like a new one.
 */
#include "raster/bitmap.h"

#include <gtest/gtest.h>

#include "picture_rows.h"
#include "platform/error.h"

namespace greyport {
namespace {

Palette fourGreys() { return {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}; }

TEST(Bitmap, NewIsEmptyAndRowsOutsideFail) {
    Bitmap b;
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    // Caught by hand because the message is checked too; EXPECT_THROW looks at the type alone.
    try {
        b.ScanLine(0);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Scan line index out of range");
    }
    b.setSize(3, 2);
    EXPECT_NO_THROW(b.ScanLine(1));
    EXPECT_THROW(b.ScanLine(2), Error);
    EXPECT_THROW(b.ScanLine(-1), Error);
}

TEST(Bitmap, ResizeKeepsOldPixelsTopLeftAndWhitensTheRest) {
    Bitmap b = PictureFromRows({{10, 20}, {30, 40}});
    // Width and height grow in separate steps, so the old 2 by 2 block must survive both. Column 2
    // and row 2 are the new, white area.
    b.setWidth(3);
    b.setHeight(3);
    EXPECT_EQ(b.ScanLine(0)[0], 10);
    EXPECT_EQ(b.ScanLine(1)[1], 40);
    EXPECT_EQ(b.ScanLine(0)[2], 255);
    EXPECT_EQ(b.ScanLine(2)[0], 255);
    b.setWidth(1);
    EXPECT_EQ(b.ScanLine(1)[0], 30);
    EXPECT_EQ(b.stride(), 4u) << "rows are padded to 4 bytes";
}

TEST(Bitmap, OneBitRowsPutTheLeftmostPixelInBit7) {
    Bitmap b;
    b.setSize(40, 2);
    b.setPixelFormat(PixelFormat::pf1bit);
    EXPECT_EQ(b.ScanLine(0)[0], 0xFF) << "new area is white, palette index 1";
    b.setPixel(0, 0, 0);
    // Pixel 39 is in byte 39 / 8 = 4 at bit 7 - 39 % 8 = 0, so clearing it turns 0xFF into 0xFE.
    // Widening to 41 then needs a sixth byte in the row, whose bit 7 is pixel 40.
    b.setPixel(39, 0, 0);
    EXPECT_EQ(b.ScanLine(0)[0], 0x7F);
    EXPECT_EQ(b.ScanLine(0)[4], 0xFE);
    b.setWidth(41);
    EXPECT_EQ(b.pixel(0, 0), 0) << "resizing keeps 1-bit pixels";
    EXPECT_EQ(b.pixel(40, 0), 1);
}

TEST(Bitmap, ColourMatchingPicksTheNearestGrey) {
    Bitmap four;
    four.setPalette(fourGreys());
    Bitmap mono;
    mono.setPixelFormat(PixelFormat::pf1bit);
    Bitmap full;
    struct Case {
        Colour colour;
        int inFour, inMono, inFull;
    } cases[] = {
        {{0, 0, 0}, 0, 0, 0},         {{42, 42, 42}, 0, 0, 42},      {{43, 43, 43}, 1, 0, 43},
        {{127, 127, 127}, 1, 0, 127}, {{128, 128, 128}, 2, 1, 128},  {{255, 0, 0}, 1, 0, 85},
        {{255, 255, 0}, 2, 1, 170},   {{1, 1, 2}, 0, 0, 1},          {{255, 255, 255}, 3, 1, 255},
        // Sums of 3k + 2 round up to the grey k + 1; rounding them down would
        // change the index found in at least one of the palettes.
        {{1, 1, 0}, 0, 0, 1},         {{42, 43, 43}, 1, 0, 43},      {{128, 128, 127}, 2, 1, 128},
        {{212, 213, 213}, 3, 1, 213}, {{255, 255, 254}, 3, 1, 255},
    };
    // The channels are averaged to a grey and the nearest entry wins. Grey 42 is 42 away from 0
    // and 43 from 85, so it takes index 0 of the four greys; 43 is the other way round and takes
    // index 1. With black and white alone the switch comes between 127 and 128.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << +c.colour.r << ", " << +c.colour.g << ", " << +c.colour.b);
        EXPECT_EQ(four.matchColour(c.colour), c.inFour);
        EXPECT_EQ(mono.matchColour(c.colour), c.inMono);
        EXPECT_EQ(full.matchColour(c.colour), c.inFull);
    }
}

TEST(Bitmap, AMovedFromBitmapIsNewAndEmpty) {
    const auto expectNewAndEmpty = [](const Bitmap& b) {
        EXPECT_EQ(b.width(), 0);
        EXPECT_EQ(b.height(), 0);
        EXPECT_EQ(b.stride(), 0u);
        EXPECT_EQ(b.pixelFormat(), PixelFormat::pf8bit);
        EXPECT_EQ(b.palette(), Bitmap().palette());
        // Emptying the pixels is not enough: matching must answer for the default greys again, not
        // for the black and white palette that moved away.
        EXPECT_EQ(b.matchGrey(100), 100);
        EXPECT_THROW(b.ScanLine(0), Error);
    };
    // Differs from a new bitmap in size, format and palette, so a move that forgets to reset one
    // of them shows. Pixel 8 is in the second byte of its row.
    const auto oneBitPicture = [] {
        Bitmap b;
        b.setSize(9, 2);
        b.setPixelFormat(PixelFormat::pf1bit);
        b.setPixel(8, 1, 0);
        return b;
    };

    Bitmap constructedFrom = oneBitPicture();
    const Bitmap constructed(std::move(constructedFrom));
    EXPECT_EQ(constructed.pixel(8, 1), 0);
    expectNewAndEmpty(constructedFrom);

    Bitmap assignedFrom = oneBitPicture();
    Bitmap assigned = PictureFromRows({{1, 2}});
    assigned = std::move(assignedFrom);
    EXPECT_EQ(assigned.width(), 9);
    EXPECT_EQ(assigned.pixel(8, 1), 0);
    expectNewAndEmpty(assignedFrom);

    assignedFrom.setSize(2, 1);
    EXPECT_EQ(assignedFrom.ScanLine(0)[1], 255) << "usable again, white where new";
}

TEST(Bitmap, AnIndexPastThePaletteReadsAsBlack) {
    Bitmap b;
    b.setSize(2, 1);
    b.setPalette(fourGreys());
    // Written straight into the row, because 200 is past the four entries and no colour match
    // would give it.
    b.ScanLine(0)[0] = 200;
    b.ScanLine(0)[1] = 3;
    EXPECT_EQ(b.colourOf(200), kBlack);
    EXPECT_EQ(b.colourOf(-1), kBlack);
    EXPECT_EQ(b.colourOf(3), kWhite);

    Bitmap mono = b;
    mono.setPixelFormat(PixelFormat::pf1bit);
    EXPECT_EQ(mono.pixel(0, 0), 0);
    EXPECT_EQ(mono.pixel(1, 0), 1);

    // With white first, black is index 1. The stray 200 must therefore be matched as the colour
    // black, not just turned into index 0.
    Bitmap reversed = b;
    reversed.setPalette({kWhite, kBlack});
    EXPECT_EQ(reversed.pixel(0, 0), 1);
    EXPECT_EQ(reversed.pixel(1, 0), 0);
}

TEST(Bitmap, ColoursMatchOnlyEntriesAPixelCanHold) {
    Palette long_(300, kBlack);
    long_[299] = {77, 77, 77};
    Bitmap wide;
    wide.setPalette(long_);
    // The 256 entries within reach are all black and equally far from 77, so the first of them is
    // the answer.
    EXPECT_EQ(wide.matchGrey(77), 0) << "entry 299 is out of reach of an 8-bit pixel";

    Bitmap mono;
    mono.setPixelFormat(PixelFormat::pf1bit);
    mono.setPalette(fourGreys());
    EXPECT_EQ(mono.matchGrey(255), 1) << "a 1-bit pixel holds index 0 or 1 only";
}

TEST(Bitmap, NewPaletteKeepsEachPixelsColour) {
    Bitmap b = PictureFromRows({{0, 100, 255}});
    b.setPalette(fourGreys());
    EXPECT_EQ(b.ScanLine(0)[0], 0);
    // Grey 100 is 15 away from 85 but 70 from 170, so it becomes index 1.
    EXPECT_EQ(b.ScanLine(0)[1], 1);
    EXPECT_EQ(b.ScanLine(0)[2], 3);
}

}  // namespace
}  // namespace greyport
