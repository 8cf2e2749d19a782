#include "pipeline/orient.h"

#include <gtest/gtest.h>

#include "picture_rows.h"

namespace greyport {
namespace {

std::vector<std::vector<int>> RowsOf(const Bitmap& b) {
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < b.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < b.width(); ++x) rows.back().push_back(b.pixel(x, y));
    }
    return rows;
}

// The stored picture is 3 x 2:   1 2 3
//                                 4 5 6
TEST(Orient, TurnsAndMirrorsEachOrientationUpright) {
    struct {
        int orientation;
        std::vector<std::vector<int>> upright;
    } cases[] = {
        {1, {{1, 2, 3}, {4, 5, 6}}},
        {2, {{3, 2, 1}, {6, 5, 4}}},
        {3, {{6, 5, 4}, {3, 2, 1}}},
        {4, {{4, 5, 6}, {1, 2, 3}}},
        {5, {{1, 4}, {2, 5}, {3, 6}}},
        {6, {{4, 1}, {5, 2}, {6, 3}}},
        {7, {{6, 3}, {5, 2}, {4, 1}}},
        {8, {{3, 6}, {2, 5}, {1, 4}}},
        {0, {{1, 2, 3}, {4, 5, 6}}},
        {9, {{1, 2, 3}, {4, 5, 6}}},
    };
    for (const auto& c : cases) {
        Bitmap picture = PictureFromRows({{1, 2, 3}, {4, 5, 6}});
        Orient(picture, c.orientation);
        EXPECT_EQ(RowsOf(picture), c.upright) << c.orientation;
        EXPECT_EQ(picture.palette(), Bitmap().palette()) << c.orientation;
    }
}

}  // namespace
}  // namespace greyport
