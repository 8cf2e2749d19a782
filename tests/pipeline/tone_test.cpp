/*
 * Checks how greys become the four screen levels 0 to 3: first the tone table and the random
 * number generator alone, then whole renders. The render tests write greys into the layout bitmap,
 * render it into the screen bitmap and read levels back. GoogleTest builds a new fixture for each
 * test, so the generator starts afresh there but runs on between renders within one test.
 */
#include "pipeline/tone.h"

#include <gtest/gtest.h>

#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

// The rows with b = 128 fit 128 + (p - 128) x (256 - c) / 128, held to 0..255: p = 129, c = 0
// gives 128 + 256 / 128 = 130.
TEST(ToneTable, MapsThroughBrightnessAndContrast) {
    struct Case {
        int p, b, c, v;
    } cases[] = {
        {127, 128, 255, 128},  // t = -1 truncates to 0, not -1
        {0, 128, 128, 0},      {255, 0, 0, 255},   {0, 256, 0, 0},     {200, 128, 128, 200},
        {0, 128, 256, 128},    {255, 128, 256, 128}, {1, 128, 0, 0},   {129, 128, 0, 130},
        {64, 128, 192, 96},    {63, 128, 192, 96},  // -4160 div 128 truncates to -32; flooring would give 95
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToneTable(c.b, c.c)[static_cast<std::size_t>(c.p)], c.v) << c.p << " " << c.b << " " << c.c;
    // The default tone of render() relies on this identity: the greys a test fills in reach the
    // dither unchanged.
    const auto identity = ToneTable(128, 128);
    for (int p = 0; p < 256; ++p) EXPECT_EQ(identity[static_cast<std::size_t>(p)], p);
}

TEST(DitherGenerator, StartsWithTheKnownNumbers) {
    DitherGenerator g;
    for (std::uint32_t expected : {0u, 2u, 73u, 17u, 23u, 57u, 27u, 13u, 31u, 36u, 6u, 40u}) EXPECT_EQ(g.Below(85), expected);
}

class RenderTest : public ::testing::Test {
protected:
    void fill(int grey) {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) images.layoutbitmap.ScanLine(y)[x] = static_cast<std::uint8_t>(grey);
    }
    void gradient() {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) images.layoutbitmap.ScanLine(y)[x] = static_cast<std::uint8_t>((x + y) % 256);
    }
    void render(DitherMode mode, int b = 128, int c = 128) {
        RenderScreen(images.layoutbitmap, images.screen, {b, c, mode}, generator);
    }
    int level(int x, int y) const { return images.screen.pixel(x, y); }

    GreyImages images;
    DitherGenerator generator;
};

TEST_F(RenderTest, NoneUsesThresholds64_128_192) {
    // In row 0 the gradient is x itself, so x / 64 is the expected level.
    gradient();
    render(DitherMode::None);
    for (int x = 0; x < 240; ++x) EXPECT_EQ(level(x, 0), x / 64) << x;
    fill(0);
    render(DitherMode::None, 128, 256);
    EXPECT_EQ(level(17, 33), 2) << "c = 256 flattens every pixel to 128";
}

TEST_F(RenderTest, PatternIsACheckerboardOfTableEntries) {
    // Each 37 greys raise one of the two entries, the even one first: 111 / 37 = 3 gives (3 + 1) /
    // 2 = 2 and 3 / 2 = 1.
    struct Case {
        int v, even, odd;
    } cases[] = {{36, 0, 0}, {37, 1, 0}, {74, 1, 1}, {111, 2, 1}, {148, 2, 2}, {185, 3, 2}, {222, 3, 3}, {255, 3, 3}};
    for (const Case& c : cases) {
        fill(c.v);
        render(DitherMode::Pattern);
        for (int y : {0, 1, 119})
            for (int x : {0, 1, 238, 239}) EXPECT_EQ(level(x, y), (x + y) % 2 ? c.odd : c.even) << c.v;
    }
}

TEST_F(RenderTest, RandomDrawsOneNumberPerPixelAndCarriesItsState) {
    gradient();
    // The replay must draw in the render's order, row by row from the left. It is not restarted
    // for the second pass, which therefore begins at draw 28800.
    DitherGenerator replay;
    for (int pass = 0; pass < 2; ++pass) {
        render(DitherMode::Random);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) {
                const int v = (x + y) % 256;
                // Grey 100 is level 1 with remainder 15, so a draw of 0 to 14 lifts it to 2.
                const int expected = v / 85 + (static_cast<int>(replay.Below(85)) < v % 85 ? 1 : 0);
                ASSERT_EQ(level(x, y), expected) << "pass " << pass << " at " << x << ", " << y;
            }
    }
    // Equal states also rule out extra draws after the last pixel.
    EXPECT_EQ(generator.state(), replay.state());
}

TEST_F(RenderTest, RandomOnFlatGreys) {
    fill(1);
    render(DitherMode::Random);
    EXPECT_EQ(level(0, 0), 1) << "the first number is 0, below v mod 85 = 1";
    // The second number is 2, not below 1.
    EXPECT_EQ(level(1, 0), 0);
    // Multiples of 85 leave remainder 0, which no draw is below, so the generator's position does
    // not matter.
    for (int v : {0, 170, 255}) {
        fill(v);
        render(DitherMode::Random);
        EXPECT_EQ(level(5, 5), v / 85);
        EXPECT_EQ(level(239, 119), v / 85);
    }
}

}  // namespace
}  // namespace greyport
