// The calibration add-in: its patches hold the shares of white that their
// numbers stand for, on fields of pure level 1 and level 2, and it is an
// add-in the organiser shows as every other.
#include "conversion/calibration_addin.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "conversion/stored_addin.h"
#include "conversion/stored_addin_run.h"
#include "pipeline/calibration_picture.h"

namespace greyport {
namespace {

// The screen of the add-in as read back from its bytes, as levels 0..3.
class CalibrationAddinTest : public ::testing::Test {
protected:
    int level(int x, int y) const { return addin.screen().ScanLine(y)[x] / 85; }

    bool inPatch(int x, int y) const {
        for (const int lvl : {1, 2})
            for (int number = 1; number <= kCalibrationPatches; ++number) {
                const Rect r = CalibrationPatchRect(lvl, number);
                if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
            }
        return false;
    }

    StoredAddin addin{CalibrationAddin()};
};

// On the organiser a patch of 255 pixels is grey g when g of them are white.
TEST_F(CalibrationAddinTest, EachPatchMixesBlackAndWhiteInTheShareItsNumberSays) {
    for (const int field : {1, 2})
        for (int number = 1; number <= kCalibrationPatches; ++number) {
            const Rect r = CalibrationPatchRect(field, number);
            ASSERT_EQ(r.width() * r.height(), 255);
            int white = 0, black = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) (level(x, y) == 3 ? white : black) += level(x, y) % 3 == 0;
            EXPECT_EQ(white + black, 255) << "patch " << number << " of level " << field << " holds a grey level";
            EXPECT_EQ(black, 255 - CalibrationGrey(field, number)) << "patch " << number << " of level " << field;
        }
}

TEST_F(CalibrationAddinTest, ThePatchesSpanTheGreysAroundEachEvenGreyInEqualSteps) {
    const std::vector<int> expected1 = {43, 49, 55, 61, 67, 73, 79, 85, 91, 97, 103, 109, 115, 121, 127, 133};
    const std::vector<int> expected2 = {128, 134, 140, 146, 152, 158, 164, 170,
                                        176, 182, 188, 194, 200, 206, 212, 218};
    std::vector<int> greys1, greys2;
    for (int number = 1; number <= kCalibrationPatches; ++number) {
        greys1.push_back(CalibrationGrey(1, number));
        greys2.push_back(CalibrationGrey(2, number));
    }
    EXPECT_EQ(greys1, expected1);
    EXPECT_EQ(greys2, expected2);
}

// Outside the patches the top half is level 1 and the bottom half level 2,
// but for the numbers in white and in black; the pixel ring around each
// patch is pure field, where the eye compares them.
TEST_F(CalibrationAddinTest, ThePatchesLieOnFieldsOfPureLevelOneAndLevelTwo) {
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) {
            if (inPatch(x, y)) continue;
            const int field = y < 60 ? 1 : 2, ink = y < 60 ? 3 : 0;
            ASSERT_TRUE(level(x, y) == field || level(x, y) == ink) << x << ", " << y;
        }
    for (const int field : {1, 2})
        for (int number = 1; number <= kCalibrationPatches; ++number) {
            const Rect r = CalibrationPatchRect(field, number);
            for (int x = r.left - 1; x <= r.right; ++x)
                for (const int y : {r.top - 1, r.bottom}) EXPECT_EQ(level(x, y), field) << x << ", " << y;
            for (int y = r.top; y < r.bottom; ++y)
                for (const int x : {r.left - 1, r.right}) EXPECT_EQ(level(x, y), field) << x << ", " << y;
        }
}

// The number 16 above the last patch of the top half, white on level 1.
TEST_F(CalibrationAddinTest, NumbersThePatchesAboveThem) {
    const std::vector<std::string> expected = {".#..###", "##..#..", ".#..###", ".#..#.#", "###.###"};
    const Rect patch = CalibrationPatchRect(1, 16);
    std::vector<std::string> drawn;
    for (int y = patch.top - 7; y < patch.top - 2; ++y) {
        std::string row;
        for (int x = patch.left + 4; x < patch.left + 11; ++x) row += level(x, y) == 3 ? '#' : '.';
        drawn.push_back(row);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(CalibrationAddinTest, IsAnAddinTheOrganisersViewerShows) {
    EXPECT_EQ(addin.title(), "Greys");
    EXPECT_EQ(addin.description(), "Calibration: find matching patch");
    EXPECT_TRUE(addin.standardViewer());
    const ViewerRun run = RunStoredViewer(addin);
    EXPECT_TRUE(run.drawsPlanes && run.alternates && run.returnsCleanly) << ::testing::PrintToString(run.problems);
}

// The finer add-in around the greys found: patch 8 at each grey, the patches
// 2 greys apart, moved in only where the last ones would leave 1 .. 254.
TEST(FineCalibrationAddin, EachPatchHoldsItsGreyInWhiteDotsInStepsOfTwo) {
    struct Case {
        ScreenGreys around;
        int first1, first2;  // the greys of patch 1 on the top and bottom halves
    };
    const Case cases[] = {{{103, 194}, 89, 180}, {{85, 170}, 71, 156}, {{5, 250}, 1, 224}, {{15, 238}, 1, 224}};
    for (const Case& c : cases) {
        const StoredAddin addin(FineCalibrationAddin(c.around));
        for (const int field : {1, 2})
            for (int number = 1; number <= kCalibrationPatches; ++number) {
                const Rect r = CalibrationPatchRect(field, number);
                int white = 0, black = 0;
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x) {
                        const int level = addin.screen().ScanLine(y)[x] / 85;
                        white += level == 3;
                        black += level == 0;
                    }
                EXPECT_EQ(white + black, 255) << "patch " << number << " of level " << field << " holds a grey level";
                EXPECT_EQ(white, (field == 1 ? c.first1 : c.first2) + 2 * (number - 1))
                    << "patch " << number << " of level " << field << " around " << c.around.level1 << ","
                    << c.around.level2;
                for (int x = r.left - 1; x <= r.right; ++x)
                    for (const int y : {r.top - 1, r.bottom}) EXPECT_EQ(addin.screen().ScanLine(y)[x] / 85, field);
            }
    }
}

// The grey 119 above the last patch of the top half, white on level 1: the
// grey to give, read off the screen.
TEST(FineCalibrationAddin, LabelsEachPatchWithItsGrey) {
    const StoredAddin addin(FineCalibrationAddin({103, 194}));
    const std::vector<std::string> expected = {".#...#..###", "##..##..#.#", ".#...#..###", ".#...#....#",
                                               "###.###.###"};
    const Rect patch = CalibrationPatchRect(1, 16);
    std::vector<std::string> drawn;
    for (int y = patch.top - 7; y < patch.top - 2; ++y) {
        std::string row;
        for (int x = patch.left + 2; x < patch.left + 13; ++x) row += addin.screen().ScanLine(y)[x] == 255 ? '#' : '.';
        drawn.push_back(row);
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(addin.title(), "Greys 2");
    EXPECT_EQ(addin.description(), "Finer: each patch shows its grey");
}

TEST(GreysOfPatches, GivesTheGreysOfTwoPatchesInOrder) {
    struct Case {
        int first, second;
        std::optional<ScreenGreys> expected;
    };
    const Case cases[] = {
        {8, 8, ScreenGreys{85, 170, true}},
        {11, 12, ScreenGreys{103, 194, true}},
        {1, 16, ScreenGreys{43, 218, true}},
        {16, 1, std::nullopt},  // 133 is not below 128
        {0, 8, std::nullopt},
        {8, 17, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GreysOfPatches(c.first, c.second), c.expected) << c.first << ", " << c.second;
}

// --patches reads the coarse add-in's numbers, and writes back only greys
// that are exactly two patches'.
TEST(ReadPatches, ReadsTwoPatchNumbersAsTheirGreys) {
    struct Case {
        const char* text;
        ScreenGreys greys;
        std::string refusal;
    };
    const Case cases[] = {
        {"11,12", {103, 194, true}, ""},
        {"8,8", {85, 170, true}, ""},
        {"17,8", {}, "Value 17 not in range 1 to 16"},
        {"16,1", {}, "the grey of level 1 (133) must be darker than that of level 2 (128)"},
        {"11", {}, "takes N,M: the numbers of the calibration add-in's patches that blend into its top and bottom "
                   "halves, two whole numbers such as 11,12"},
        {"11,x", {}, "takes N,M: the numbers of the calibration add-in's patches that blend into its top and bottom "
                     "halves, two whole numbers such as 11,12"},
    };
    for (const Case& c : cases) {
        ScreenGreys greys;
        EXPECT_EQ(ReadPatches(c.text, greys), c.refusal) << c.text;
        EXPECT_EQ(greys, c.greys) << c.text;
    }
    EXPECT_EQ(PatchesOfGreys({103, 194}), (std::array<int, 2>{11, 12}));
    EXPECT_EQ(PatchesOfGreys({104, 194}), std::nullopt);
}

// Patch N of level 1 is grey 85 + 6 (N - 8), of level 2 170 + 6 (N - 8): 43
// to 133 and 128 to 218.
TEST(PatchesWithin, HoldsEachFieldToThePatchesWithinTheRange) {
    struct Case {
        int level, lowest, highest;
        int first, last;
    };
    const Case cases[] = {
        {1, 1, 254, 1, 16},
        {2, 1, 254, 1, 16},
        {1, 60, 200, 4, 16},   // 61 the first at least 60
        {2, 60, 200, 1, 13},   // 200 the last at most 200
        {1, 43, 133, 1, 16},   // both ends patches' own greys
        {2, 129, 217, 2, 15},  // both ends a grey short of them
        {2, 1, 127, 17, 0},    // none: first past last
    };
    for (const Case& c : cases) {
        const PatchRange within = PatchesWithin(c.level, c.lowest, c.highest);
        EXPECT_EQ(std::pair(within.first, within.last), std::pair(c.first, c.last))
            << "level " << c.level << ", " << c.lowest << "-" << c.highest;
    }
}

}  // namespace
}  // namespace greyport
