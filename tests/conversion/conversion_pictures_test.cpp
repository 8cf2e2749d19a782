// The screen and icon a conversion hands out as PNG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "conversion/half_black_picture.h"
#include "png_pixels.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

class ConversionPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { test::OpenHalfBlack(conversion, "half.bmp"); }

    std::string pathOf(const std::string& name) const { return (folder.path() / name).string(); }

    TempFolder folder{"greyport-conversion-pictures"};
    Conversion conversion;
};

// Every screen pixel becomes a scale x scale block of its grey: the edge
// between black and white lies at 120 x scale in every row.
TEST_F(ConversionPicturesTest, ThePreviewIsTheScreenEnlargedByRepeatingPixels) {
    for (const int scale : {1, 3}) {
        const PngPixels png = DecodePng(conversion.PreviewPng(scale));
        ASSERT_EQ(png.width, 240 * scale) << scale;
        ASSERT_EQ(png.height, 120 * scale) << scale;
        int wrong = 0;
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x) wrong += png.at(x, y) != (x < 120 * scale ? 0 : 255);
        EXPECT_EQ(wrong, 0) << scale;
    }
}

TEST_F(ConversionPicturesTest, TheIconIsDrawnInBlackAndWhite) {
    EXPECT_EQ(test::ArtOf(DecodePng(conversion.IconPng())), test::kHalfBlackIcon);
}

TEST_F(ConversionPicturesTest, SavesTheSameBytesItHandsOut) {
    conversion.SavePreviewPng(pathOf("half.png"), 2);
    conversion.SaveIconPng(pathOf("half.icon.png"));
    EXPECT_EQ(test::ReadFile(pathOf("half.png")), conversion.PreviewPng(2));
    EXPECT_EQ(test::ReadFile(pathOf("half.icon.png")), conversion.IconPng());
}

TEST_F(ConversionPicturesTest, APictureThatCannotBeSavedIsAnIoError) {
    std::filesystem::create_directory(pathOf("taken.png"));
    try {
        conversion.SavePreviewPng(pathOf("taken.png"));
        FAIL() << "saved over a folder";
    } catch (...) {
        EXPECT_EQ(FailureText(std::current_exception()), "File access denied.");
    }
}

}  // namespace
}  // namespace greyport
