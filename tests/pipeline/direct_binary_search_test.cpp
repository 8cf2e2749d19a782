// The direct binary search dither on pictures small enough to search by
// hand: its result is a point where no single change of one pixel's level,
// and no exchange of levels between neighbours, lowers the error as its last
// eye (every distance at once) sees it - the error recomputed here from
// scratch over every pair of pixels, not by the search's own running sums.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "picture_rows.h"
#include "pipeline/direct_binary_search.h"
#include "pipeline/eye_weights.h"
#include "pipeline/tone.h"

namespace greyport {
namespace {

using Rows = std::vector<std::vector<int>>;

Rows levelsOf(const Bitmap& screen) {
    Rows levels(static_cast<std::size_t>(screen.height()));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) levels[static_cast<std::size_t>(y)].push_back(screen.pixel(x, y));
    return levels;
}

// The greys the levels show on a screen of even greys and on one whose
// middle greys are lighter and not evenly spaced.
const LevelGreys kEven = {0, 85, 170, 255};
const LevelGreys kLighter = {0, 100, 190, 255};

Rows dithered(const Bitmap& picture, const LevelGreys& greys = kEven) {
    Bitmap screen = picture;
    DitherGenerator unused;
    DitherByDirectSearch({picture, screen, ToneTable(128, 128), false, unused, greys});
    return levelsOf(screen);
}

// The seen error of the levels against the picture: the sum over every pair
// of pixels m, n of e(m) e(n) c(n - m), e the difference between the grey
// the level shows and the picture's (the start tone maps every grey to
// itself).
std::int64_t seenError(const Rows& levels, const Bitmap& picture, const LevelGreys& greys) {
    std::vector<std::int64_t> errors;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            errors.push_back(greys[static_cast<std::size_t>(levels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])] -
                             picture.ScanLine(y)[x]);
    std::int64_t total = 0;
    for (std::size_t m = 0; m < errors.size(); ++m)
        for (std::size_t n = 0; n < errors.size(); ++n) {
            const int w = picture.width();
            const int dx = static_cast<int>(n % static_cast<std::size_t>(w)) - static_cast<int>(m % static_cast<std::size_t>(w));
            const int dy = static_cast<int>(n / static_cast<std::size_t>(w)) - static_cast<int>(m / static_cast<std::size_t>(w));
            total += errors[m] * errors[n] * kAllDistances.at(dx, dy);
        }
    return total;
}

int& at(Rows& levels, int x, int y) { return levels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }

// Every single change the search makes, tried on the result; the first that
// lowers the error, described, or "" when none does.
std::string firstImprovement(const Rows& result, const Bitmap& picture, const LevelGreys& greys) {
    const std::int64_t base = seenError(result, picture, greys);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            for (int level = 0; level < 4; ++level) {
                Rows changed = result;
                at(changed, x, y) = level;
                if (seenError(changed, picture, greys) < base)
                    return "level " + std::to_string(level) + " at " + std::to_string(x) + ", " + std::to_string(y);
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || x + dx >= picture.width() || y + dy < 0 || y + dy >= picture.height()) continue;
                    Rows swapped = result;
                    std::swap(at(swapped, x, y), at(swapped, x + dx, y + dy));
                    if (seenError(swapped, picture, greys) < base)
                        return "swap of " + std::to_string(x) + ", " + std::to_string(y) + " with " +
                               std::to_string(x + dx) + ", " + std::to_string(y + dy);
                }
        }
    return "";
}

Bitmap flat(int grey) {
    Bitmap b;
    b.setSize(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) b.ScanLine(y)[x] = static_cast<std::uint8_t>(grey);
    return b;
}

// Wider than the runs of pixels a pass may skip, with greys in every
// direction, so that a change near a run's end must send the search back.
Bitmap weave() {
    Bitmap b;
    b.setSize(27, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 27; ++x) b.ScanLine(y)[x] = static_cast<std::uint8_t>((x * 37 + y * 71 + x * y * 13) % 256);
    return b;
}

Bitmap mixed() {
    return PictureFromRows({{12, 40, 77, 101, 130, 160, 190, 222, 250, 200},
                            {30, 64, 64, 120, 140, 140, 170, 205, 230, 180},
                            {55, 90, 100, 128, 128, 150, 110, 90, 60, 40},
                            {80, 115, 140, 170, 96, 60, 45, 30, 20, 10},
                            {110, 140, 170, 200, 230, 245, 128, 85, 42, 0}});
}

struct PictureCase {
    const char* name;
    Bitmap picture;
};

const PictureCase kPictures[] = {
    {"flat grey between levels 1 and 2", flat(120)},
    {"flat near-black", flat(20)},
    {"ramp", PictureFromRows({{0, 23, 46, 70, 93, 116, 139, 162, 185, 209, 232, 255},
                              {0, 23, 46, 70, 93, 116, 139, 162, 185, 209, 232, 255},
                              {0, 23, 46, 70, 93, 116, 139, 162, 185, 209, 232, 255},
                              {0, 23, 46, 70, 93, 116, 139, 162, 185, 209, 232, 255}})},
    {"edge", PictureFromRows({{30, 30, 30, 30, 220, 220, 220},
                              {30, 30, 30, 220, 220, 220, 220},
                              {30, 30, 220, 220, 220, 220, 220},
                              {30, 220, 220, 220, 220, 220, 220},
                              {220, 220, 220, 220, 220, 220, 220}})},
    {"mixed greys", mixed()},
    {"weave across several runs", weave()},
};

// On a screen of other greys the error is that of the greys it shows, so a
// search that still measured against the even greys would leave changes
// that help.
TEST(DirectBinarySearch, NoSingleChangeLowersTheErrorOfItsResult) {
    for (const LevelGreys& greys : {kEven, kLighter})
        for (const PictureCase& c : kPictures)
            EXPECT_EQ(firstImprovement(dithered(c.picture, greys), c.picture, greys), "")
                << c.name << " on greys " << greys[1] << ", " << greys[2];
}

TEST(DirectBinarySearch, LeavesTheFourGreysFlat) {
    const Bitmap greys = PictureFromRows({{0, 85, 170, 255}, {255, 170, 85, 0}, {85, 85, 170, 170}, {0, 255, 0, 255}});
    EXPECT_EQ(dithered(greys), Rows({{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 2, 2}, {0, 3, 0, 3}}));
}

// Integer arithmetic and a fixed scan order: these levels were found once
// and must come out the same on every machine and compiler.
TEST(DirectBinarySearch, GivesTheSameLevelsEverywhere) {
    EXPECT_EQ(dithered(mixed()), Rows({{0, 1, 0, 1, 2, 2, 2, 2, 3, 2},
                                       {0, 1, 1, 2, 1, 2, 2, 3, 3, 2},
                                       {1, 1, 1, 1, 2, 1, 1, 1, 0, 1},
                                       {1, 1, 2, 2, 1, 1, 1, 0, 1, 0},
                                       {1, 2, 2, 2, 3, 3, 1, 1, 0, 0}}));
}

}  // namespace
}  // namespace greyport
