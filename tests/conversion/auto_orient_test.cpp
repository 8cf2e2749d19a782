// Pictures turned upright by their EXIF orientation unless asked not to.
#include <gtest/gtest.h>

#include <string>

#include "import/exif_bytes.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "conversion/conversion.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// The grey of stored pixel (x, y) of a 3 x 2 picture: 10 20 30 / 40 50 60.
int StoredGrey(int x, int y) { return 10 * (1 + x + 3 * y); }

// Rows come first and x runs within them, so an expected value can be written as the picture
// looks, and a wrong width or height fails the comparison just as a wrong grey does.
std::vector<std::vector<int>> RowsOf(const Bitmap& b) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(b.height()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) rows[static_cast<std::size_t>(y)].push_back(b.pixel(x, y));
    return rows;
}

TEST(AutoOrientTest, TurnsAPictureUprightUnlessAskedNotTo) {
    TempFolder folder("greyport-orient");
    png_bytes::PngRecipe recipe = png_bytes::Recipe(3, 2, SPNG_COLOR_TYPE_GRAYSCALE);
    recipe.exif = exif_bytes::Orientation(6);  // stored turned a quarter counter-clockwise
    const std::string png = (folder.path() / "turned.png").string();
    test::WriteFile(png, png_bytes::MakePng(recipe, [](int x, int y) { return std::array<int, 4>{StoredGrey(x, y)}; }));

    Conversion conversion;
    ASSERT_EQ(conversion.Open(png, OpenSettings{.autoOrient = false}).kind, OpenOutcome::Kind::Opened);
    EXPECT_EQ(RowsOf(conversion.picture()), (std::vector<std::vector<int>>{{10, 20, 30}, {40, 50, 60}}));
    // The same conversion opens the file a second time, so this picture has to replace the
    // unturned one. No settings are passed, which makes turning upright the default under test.
    ASSERT_EQ(conversion.Open(png).kind, OpenOutcome::Kind::Opened);
    // A quarter turn clockwise makes 3 x 2 into 2 x 3: the stored left column, 10 above 40,
    // becomes the top row read from the bottom up, 40 10.
    EXPECT_EQ(RowsOf(conversion.picture()), (std::vector<std::vector<int>>{{40, 10}, {50, 20}, {60, 30}}));
}

TEST(AutoOrientTest, ReadsTheTagOfWebpFilesToo) {
    TempFolder folder("greyport-orient");
    const FileBytes still = webp_bytes::EncodeWebp({.width = 6, .height = 2, .lossless = true, .alpha = false},
                                                   [](int, int) { return std::array<std::uint8_t, 4>{9, 9, 9, 255}; });
    const std::string webp = (folder.path() / "mirrored.webp").string();
    test::WriteFile(webp, webp_bytes::WithExif(still, exif_bytes::Orientation(5, true)));
    Conversion conversion;
    ASSERT_EQ(conversion.Open(webp, OpenSettings{.autoOrient = true}).kind, OpenOutcome::Kind::Opened);
    // Orientation 5 mirrors the picture and swaps its sides, so 6 x 2 becomes 2 x 6. Each pixel
    // has the same grey, so only the size can show that the tag was read.
    EXPECT_EQ(conversion.picture().width(), 2);
    EXPECT_EQ(conversion.picture().height(), 6);
}

}  // namespace
}  // namespace greyport
