/*
 * Tests importing as a whole: a file is written to disk, its extension picks the reader, and the
 * result lands in a Bitmap that may already hold a picture. The fixture gives each test a folder,
 * helper functions build small files in memory, and ImportFailure turns a thrown Error into text
 * to compare. The failure tests follow two stages: an error while loading must leave the target
 * alone, while one during drawing comes after the target has taken its new size.
 */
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

#include "addin/addin_file.h"
#include "bmp_bytes.h"
#include "greys.h"
#include "import/exif_bytes.h"
#include "import/earlier_picture.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "pipeline/import/picture_types.h"
#include "platform/error.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using testing::MakeJpeg;
using Samples4 = std::array<std::uint8_t, 4>;

// The last dot counts only within the name, so the dot in "/home/ann.b/photo" yields nothing. A
// trailing dot yields "." rather than an empty string. In the last case the two UTF-8 bytes C3 84
// stay as they are while the Q after them becomes q, so lower-casing must not depend on a locale.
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

// A folder of its own for each test, removed afterwards.
class Import : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs going on at the same time apart, and the test's name
        // keeps tests within one run apart.
        folder_ = fs::path(::testing::TempDir()) /
                  ("greyport_import_" + std::to_string(::getpid()) + "_" + info->name());
        // A run that was killed never reached TearDown, and its process id can come round again;
        // clearing first keeps its files from turning up here.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const FileBytes& bytes) const {
        const fs::path path = folder_ / name;
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the path is handed to a reader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

// The size assertions come first so that the loop never asks for a pixel outside the actual
// picture. A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectSamePixels(const Bitmap& actual, const Bitmap& expected) {
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) EXPECT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// Only Error is caught, so any other exception fails the test by itself. The outcome is dropped:
// an unknown type, which doesn't throw, also gives "no failure".
std::string ImportFailure(const std::string& path, Bitmap& target) {
    try {
        ImportPicture(path, ExtensionOf(path), target);
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

// A grey recipe has one component per pixel, so MakeJpeg copies just the first of the four samples
// and the zeros behind it are unused.
FileBytes GreyJpeg(int width, int height, std::uint8_t grey) {
    return MakeJpeg({.width = width, .height = height, .kind = testing::JpegKind::Grey, .quality = 100},
                    [grey](int, int) { return Samples4{grey}; });
}

TEST_F(Import, ReadsAJpegByItsUpperCaseExtensionReplacingTheEarlierPicture) {
    const std::string path = Write("photo.JPG", GreyJpeg(20, 12, 200));
    Bitmap picture;
    picture.setSize(40, 40);
    // The target starts larger than the file's 20 x 12, so the size checks below fail if the old
    // 40 x 40 survives.
    EXPECT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::Imported);
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_NEAR(picture.pixel(x, y), 200, 1);
}

// A 240 x 120 add-in of one level all over.
FileBytes FlatAddin(int level) {
    Bitmap ico;
    ico.setSize(40, 32);
    ico.setPixelFormat(PixelFormat::pf1bit);
    Bitmap screen;
    screen.setSize(240, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) screen.setPixel(x, y, level);
    return AssembleAddin("t", "d", ico, screen);
}

TEST_F(Import, EveryKnownExtensionInAnyCaseReachesItsReader) {
    test::BmpFields fields;
    // BMP rows are padded to four bytes, so the two rows take eight. Every index is 0, which picks
    // the only palette entry, grey 9.
    fields.width = 3, fields.height = 2, fields.colours = {test::Grey(9)}, fields.pixels = {0, 0, 0, 0, 0, 0, 0, 0};
    const FileBytes bmp = test::MakeBmp(fields);
    const FileBytes jpeg = GreyJpeg(5, 4, 0);
    const FileBytes png = png_bytes::MakePng(png_bytes::Recipe(7, 6), [](int, int) { return std::array<int, 4>{}; });
    const FileBytes webp = webp_bytes::EncodeWebp({.width = 9, .height = 8, .lossless = true, .alpha = false},
                                                  [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 0, 255}; });
    // Each format has a size of its own, so a file sent to the wrong reader cannot pass by chance.
    // The add-in's level 1 must come out as grey 85.
    struct {
        const char* name;
        // A reference lets several names share one file. The FlatAddin temporary bound to it in
        // the braces lives as long as the array does.
        const FileBytes& bytes;
        int width, height, grey;
    } cases[] = {
        {"a.bmp", bmp, 3, 2, 9},    {"a.DIB", bmp, 3, 2, 9},    {"a.jpg", jpeg, 5, 4, 0},   {"a.Jpeg", jpeg, 5, 4, 0},
        {"a.JPE", jpeg, 5, 4, 0},   {"a.jfif", jpeg, 5, 4, 0},  {"a.PNG", png, 7, 6, 0},    {"a.webp", webp, 9, 8, 0},
        {"a.WebP", webp, 9, 8, 0},  {"a.adn", FlatAddin(1), 240, 120, 85},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.name, c.bytes);
        Bitmap picture;
        ASSERT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::Imported) << c.name;
        EXPECT_EQ(picture.width(), c.width) << c.name;
        EXPECT_EQ(picture.height(), c.height) << c.name;
        EXPECT_NEAR(picture.pixel(0, 0), c.grey, 1) << c.name;
    }
}

TEST(PictureNotes, EachReaderReportsWhatItsFileSaysOfItself) {
    const std::vector<std::uint8_t> exif = exif_bytes::Orientation(6);
    FileBytes jpeg = GreyJpeg(4, 4, 0);
    // The segment's length counts its own two bytes and the six of "Exif" with its two zeros,
    // hence the 8. The high byte is fixed at 0, so the EXIF data may be at most 247 bytes.
    FileBytes app1 = {0xFF, 0xE1, 0, static_cast<std::uint8_t>(exif.size() + 8), 'E', 'x', 'i', 'f', 0, 0};
    app1.insert(app1.end(), exif.begin(), exif.end());
    // Two bytes in is just behind the start marker, which must stay first in the file.
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    png_bytes::PngRecipe recipe = png_bytes::Recipe(4, 4);
    recipe.exif = exif;
    const FileBytes png = png_bytes::MakePng(recipe, [](int, int) { return std::array<int, 4>{}; });
    const FileBytes webp = webp_bytes::WithExif(
        webp_bytes::EncodeWebp({.width = 4, .height = 4, .lossless = false, .alpha = false},
                               [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 0, 255}; }),
        exif);
    EXPECT_EQ(LoaderFor(".jpg")(jpeg)->notes().orientation, 6);
    EXPECT_EQ(LoaderFor(".png")(png)->notes().orientation, 6);
    EXPECT_EQ(LoaderFor(".webp")(webp)->notes().orientation, 6);
    // Without EXIF data the orientation is 1, the upright one.
    EXPECT_EQ(LoaderFor(".jpg")(GreyJpeg(4, 4, 0))->notes().orientation, 1);
    const PictureNotes addin = LoaderFor(".adn")(FlatAddin(0))->notes();
    ASSERT_TRUE(addin.texts);
    EXPECT_EQ(addin.texts->title, "t");
    EXPECT_EQ(addin.texts->description, "d");
    EXPECT_FALSE(LoaderFor(".png")(png)->notes().texts);
}

// The vectors are compared in order, so adding, removing or moving a type in the table means
// changing this list too.
TEST(PictureTypes, ListsEachKnownExtensionOnceInLowerCase) {
    std::vector<std::string> extensions;
    for (const PictureType& type : PictureTypes()) extensions.emplace_back(type.extension);
    EXPECT_EQ(extensions, (std::vector<std::string>{".bmp", ".dib", ".gif", ".jpg", ".jpeg", ".jpe", ".jfif", ".png",
                                                    ".webp", ".adn"}));
}

TEST_F(Import, UnknownExtensionReadsNothingAndChangesNothing) {
    const Bitmap earlier = test::MarkedEarlierPicture();
    // "missing.xyz" is never written. Getting UnknownType for it, and not an error about opening,
    // shows that the name is judged before the file is touched.
    for (const std::string name : {"photo.tiff", "photo", "photo.jpg.txt", "missing.xyz"}) {
        // Only the name decides: a JPEG named otherwise is not read either.
        const std::string path = name == "missing.xyz" ? (folder_ / name).string() : Write(name, GreyJpeg(8, 8, 0));
        Bitmap picture = earlier;
        EXPECT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::UnknownType) << name;
        ExpectSamePixels(picture, earlier);
    }
}

TEST_F(Import, FileThatCannotBeOpenedIsNamedByItsFullPath) {
    // A folder named like a picture exists but cannot be read as a file, and must give the same
    // message as a missing one.
    fs::create_directory(folder_ / "x.bmp");
    for (const std::string name : {"missing.jpg", "missing.bmp", "missing.gif", "x.bmp"}) {
        const std::string path = (folder_ / name).string();
        Bitmap picture = test::MarkedEarlierPicture();
        EXPECT_EQ(ImportFailure(path, picture), "Cannot open file " + path);
        ExpectSamePixels(picture, test::MarkedEarlierPicture());
    }
}

// An animation whose extended header claims a canvas of 65535 x 65535.
FileBytes WebpClaiming65535() {
    const FileBytes frame = webp_bytes::EncodeWebp({.width = 4, .height = 4, .lossless = true, .alpha = false},
                                                   [](int, int) { return std::array<std::uint8_t, 4>{0, 0, 0, 255}; });
    FileBytes webp = webp_bytes::Animate(4, 4, {{frame, 0, 0}, {frame, 0, 0}});
    // "RIFF" size "WEBP" "VP8X" size flags, then width - 1 and height - 1 in 24 bits each.
    for (std::size_t at : {24u, 27u}) webp[at] = 0xFE, webp[at + 1] = 0xFF, webp[at + 2] = 0x00;
    return webp;
}

TEST_F(Import, FailureWhileLoadingLeavesTheEarlierPicture) {
    struct Case {
        const char* name;
        FileBytes bytes;
        std::string message;
    } cases[] = {
        {"not a JPEG", {'B', 'M', 0, 0}, "JPEG error #" + std::to_string(JERR_NO_SOI)},
        {"too large", testing::WithClaimedSize(GreyJpeg(8, 8, 0), 65500, 65500), "Picture too large: 65500 x 65500 pixels"},
        {"too large.png", png_bytes::WithClaimedSize(png_bytes::MakePng(png_bytes::Recipe(8, 8), [](int, int) { return std::array<int, 4>{}; }), 65535, 65535),
         "Picture too large: 65535 x 65535 pixels"},
        {"too large.webp", WebpClaiming65535(), "Picture too large: 65535 x 65535 pixels"},
    };
    for (const Case& c : cases) {
        Bitmap picture = test::MarkedEarlierPicture();
        // A case name with a dot doubles as the file name and so picks the reader; the others are
        // written as a JPEG.
        const std::string name = std::string(c.name).find('.') == std::string::npos ? "picture.jpg" : c.name;
        EXPECT_EQ(ImportFailure(Write(name, c.bytes), picture), c.message) << c.name;
        ExpectSamePixels(picture, test::MarkedEarlierPicture());
    }
}

TEST_F(Import, FailureWhileDrawingLeavesTheNewSizeWithTheEarlierPixelsTopLeft) {
    // The headers are valid, so loading succeeds and the target is resized to 5 x 4 before the
    // second scan fails.
    const FileBytes bad = testing::WithBadSecondScan(
        MakeJpeg({.width = 5, .height = 4, .progressive = true}, [](int, int) { return Samples4{0, 0, 0}; }));
    Bitmap picture = test::MarkedEarlierPicture();
    EXPECT_EQ(ImportFailure(Write("bad.jpg", bad), picture), "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION));
    Bitmap expected = test::MarkedEarlierPicture();
    expected.setWidth(5);
    expected.setHeight(4);
    ExpectSamePixels(picture, expected);
    // The expected picture went through the same setWidth and setHeight, so a fault there would go
    // unseen; this checks outright that the added area is white.
    EXPECT_EQ(picture.pixel(4, 3), 255);
}

}  // namespace
}  // namespace greyport
