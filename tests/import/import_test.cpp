#include "pipeline/import/import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "import/jpeg_fixtures.h"
#include "platform/error.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using testing::MakeJpeg;
using Samples4 = std::array<std::uint8_t, 4>;

TEST(Extension, RunsFromTheLastDotOfTheNameLowerCasedInAsciiOnly) {
    struct Case {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/home/ann/photo.JPG", ".jpg"},
        {"/home/ann/photo.jpeg", ".jpeg"},
        {"/home/ann/logo.Gif", ".gif"},
        {"/home/ann/archive.tar.BMP", ".bmp"},
        {"/home/ann/photo", ""},
        {"/home/ann.b/photo", ""},
        // Only "/" separates folders: "\\" and ":" are part of a name.
        {"/home/ann/My.Pictures\\photo", ".pictures\\photo"},
        {"/home/ann/a:b.JPG", ".jpg"},
        {"/home/ann/D:photo", ""},
        {"/home/ann/v1.2:photo", ".2:photo"},
        {"/home/ann/trailing.", "."},
        {"/home/ann/bild.\xC3\x84Q", ".\xC3\x84q"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
}

TEST(Extension, UnknownTypeMessageNamesTheExtension) {
    EXPECT_EQ(UnknownTypeMessage(".jpeg"), "Sorry, I don't know what to do with a .jpeg file.");
    EXPECT_EQ(UnknownTypeMessage(""), "Sorry, I don't know what to do with a  file.");
}

// A folder of its own for each test, removed afterwards.
class Import : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) /
                  ("greyport_import_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const FileBytes& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

// A 3 x 2 picture whose pixels are all different.
Bitmap EarlierPicture() {
    Bitmap b;
    b.setSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.setPixel(x, y, 10 * (y * 3 + x + 1));
    return b;
}

void ExpectSamePixels(const Bitmap& actual, const Bitmap& expected) {
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) EXPECT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

std::string ImportFailure(const std::string& path, Bitmap& target) {
    try {
        ImportPicture(path, ExtensionOf(path), target);
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

FileBytes GreyJpeg(int width, int height, std::uint8_t grey) {
    return MakeJpeg({.width = width, .height = height, .kind = testing::JpegKind::Grey, .quality = 100},
                    [grey](int, int) { return Samples4{grey}; });
}

TEST_F(Import, ReadsAJpegByItsUpperCaseExtensionReplacingTheEarlierPicture) {
    const std::string path = Write("photo.JPG", GreyJpeg(20, 12, 200));
    Bitmap picture;
    picture.setSize(40, 40);
    EXPECT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::Imported);
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_NEAR(picture.pixel(x, y), 200, 1);
}

TEST_F(Import, UnknownExtensionReadsNothingAndChangesNothing) {
    const Bitmap earlier = EarlierPicture();
    for (const std::string name : {"photo.jpeg", "photo", "missing.png"}) {
        // Only the name decides: a JPEG named otherwise is not read either.
        const std::string path = name == "missing.png" ? (folder_ / name).string() : Write(name, GreyJpeg(8, 8, 0));
        Bitmap picture = earlier;
        EXPECT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::UnknownType) << name;
        ExpectSamePixels(picture, earlier);
    }
}

TEST_F(Import, FileThatCannotBeOpenedIsNamedByItsFullPath) {
    fs::create_directory(folder_ / "x.bmp");
    for (const std::string name : {"missing.jpg", "missing.bmp", "missing.gif", "x.bmp"}) {
        const std::string path = (folder_ / name).string();
        Bitmap picture = EarlierPicture();
        EXPECT_EQ(ImportFailure(path, picture), "Cannot open file " + path);
        ExpectSamePixels(picture, EarlierPicture());
    }
}

TEST_F(Import, FailureWhileLoadingLeavesTheEarlierPicture) {
    struct Case {
        const char* name;
        FileBytes bytes;
        std::string message;
    } cases[] = {
        {"not a JPEG", {'B', 'M', 0, 0}, "JPEG error #" + std::to_string(JERR_NO_SOI)},
        {"too large", testing::WithClaimedSize(GreyJpeg(8, 8, 0), 65500, 65500), "Picture too large: 65500 x 65500 pixels"},
    };
    for (const Case& c : cases) {
        Bitmap picture = EarlierPicture();
        EXPECT_EQ(ImportFailure(Write("picture.jpg", c.bytes), picture), c.message) << c.name;
        ExpectSamePixels(picture, EarlierPicture());
    }
}

TEST_F(Import, FailureWhileDrawingLeavesTheNewSizeWithTheEarlierPixelsTopLeft) {
    const FileBytes bad = testing::WithBadSecondScan(
        MakeJpeg({.width = 5, .height = 4, .progressive = true}, [](int, int) { return Samples4{0, 0, 0}; }));
    Bitmap picture = EarlierPicture();
    EXPECT_EQ(ImportFailure(Write("bad.jpg", bad), picture), "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION));
    Bitmap expected = EarlierPicture();
    expected.setWidth(5);
    expected.setHeight(4);
    ExpectSamePixels(picture, expected);
    EXPECT_EQ(picture.pixel(4, 3), 255);
}

}  // namespace
}  // namespace greyport
