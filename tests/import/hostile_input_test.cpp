// Inputs as a hostile user would hand them to the import: each is refused
// with its message before it costs more than its header, or imported at a
// cost that follows the picture. What each costs is measured by
// bench/hostile_inputs.sh; here each must end with its outcome, not a signal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "bmp_bytes.h"
#include "greys.h"
#include "import/earlier_picture.h"
#include "import/jpeg_fixtures.h"
#include "import/largest_allocation.h"
#include "pipeline/import/import.h"
#include "platform/error.h"
#include "temp_folder.h"
#include "test_files.h"

// Each case names only the fields it varies; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using testing::JpegKind;
using testing::MakeJpeg;
using Samples4 = std::array<std::uint8_t, 4>;

void Write(const fs::path& path, const FileBytes& bytes) { test::WriteFile(path.string(), bytes); }

Samples4 Stripes(int x, int) { return x % 2 ? Samples4{0, 0, 0, 0} : Samples4{255, 255, 255, 255}; }

struct HostileCase {
    const char* name;
    const char* fileName;
    std::function<void(const fs::path&)> make;
    std::string message;  // "Cannot open file " is followed by the path
    bool whileDrawing = false;
    int width = 0, height = 0;  // the new size after a failure while drawing
};

const HostileCase kHostileCases[] = {
    {"a FIFO, which no one writes to", "x.bmp", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "Cannot open file "},
    {"a link to an endless device", "z.gif", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "Cannot open file "},
    {"a folder", "f.jpg", [](const fs::path& p) { fs::create_directory(p); }, "Cannot open file "},
    {"3 GB of zeros, sparse", "s.bmp",
     [](const fs::path& p) {
         Write(p, {});
         fs::resize_file(p, std::uintmax_t{3} << 30);
     },
     "Bitmap image is not valid"},
    // Rows padded to 4 bytes: the picture would take 1 GB.
    {"1 KB of RLE8 claiming 1 x 2^28 pixels", "r.bmp",
     [](const fs::path& p) {
         Write(p, test::MakeBmp({.width = 1, .height = 1 << 28, .compression = 1, .colours = {test::Grey(0)},
                                 .pixels = FileBytes(1024, 0)}));
     },
     "Picture too large: 1 x 268435456 pixels"},
    {"a progressive JPEG of a few hundred bytes claiming 16384 x 16384", "p.jpg",
     [](const fs::path& p) { Write(p, testing::WithClaimedSize(MakeJpeg({.progressive = true}, Stripes), 16384, 16384)); },
     "Picture too large: 16384 x 16384 pixels"},
    {"the same as CMYK", "c.jpg",
     [](const fs::path& p) {
         Write(p, testing::WithClaimedSize(MakeJpeg({.kind = JpegKind::Cmyk, .progressive = true}, Stripes), 16384, 16384));
     },
     "Picture too large: 16384 x 16384 pixels"},
    {"a JPEG of 5000 scans claiming 16384 x 16384", "n.jpg",
     [](const fs::path& p) {
         Write(p, testing::WithScans(testing::WithClaimedSize(MakeJpeg({.progressive = true}, Stripes), 16384, 16384), 5000));
     },
     "Picture too large: 16384 x 16384 pixels"},
    {"an arithmetic-coded progressive JPEG of 64 scans claiming 16384 x 16384", "e.jpg",
     [](const fs::path& p) {
         const FileBytes file = MakeJpeg({.progressive = true, .arithmetic = true}, Stripes);
         Write(p, testing::WithScans(testing::WithClaimedSize(file, 16384, 16384), 64));
     },
     "Picture too large: 16384 x 16384 pixels"},
    {"an arithmetic-coded progressive JPEG of 64 scans", "a.jpg",
     [](const fs::path& p) {
         const FileBytes file = MakeJpeg({.kind = JpegKind::Grey, .progressive = true, .arithmetic = true}, Stripes);
         Write(p, testing::WithScans(testing::WithClaimedSize(file, 4096, 8192), 64));
     },
     "JPEG file has too many scans", true, 4096, 8192},
};

TEST(HostileInput, EachIsRefusedWithItsMessage) {
    TempFolder folder{"greyport-hostile"};
    for (const HostileCase& c : kHostileCases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.path() / c.fileName;
        c.make(path);
        const std::string expected = c.message == "Cannot open file " ? c.message + path.string() : c.message;
        Bitmap picture = test::MarkedEarlierPicture();
        try {
            ImportPicture(path, ExtensionOf(path), picture);
            ADD_FAILURE() << "imported";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), expected);
        }
        const int width = c.whileDrawing ? c.width : 3, height = c.whileDrawing ? c.height : 2;
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        EXPECT_EQ(picture.pixel(2, 1), 60) << "the earlier picture's pixels stay at the top left";
    }
}

// A wide, short picture after a tall one: the target takes the new size
// at once, not the new width with the old height first, which would ask for
// 10000 x 3000 bytes (30 MB) on the way to a picture of 10000 x 10.
TEST(HostileInput, AWideRunLengthPictureReplacesATallOneWithoutTheirMixedSize) {
    TempFolder folder{"greyport-hostile"};
    const fs::path path = folder.path() / "wide.bmp";
    // 10000 x 10 of colour 1, one run of 255 pixels and a line end per row.
    FileBytes rows;
    for (int y = 0; y < 10; ++y) rows.insert(rows.end(), {255, 1, 0, 0});
    Write(path, test::MakeBmp({.width = 10000, .height = 10, .compression = 1, .colours = {test::Grey(0), test::Grey(200)},
                               .pixels = rows}));
    Bitmap picture;
    picture.setSize(400, 3000);
    const test::LargestAllocation largest;
    ASSERT_EQ(ImportPicture(path, ExtensionOf(path), picture), ImportOutcome::Imported);
    EXPECT_LE(largest.bytes(), 100'000u) << "the new picture's 10000 x 10 bytes at the most";
    ASSERT_EQ(picture.width(), 10000);
    ASSERT_EQ(picture.height(), 10);
    EXPECT_EQ(picture.pixel(254, 9), 200);
    EXPECT_EQ(picture.pixel(255, 0), 0) << "past the runs: colour 0";
}

}  // namespace
}  // namespace greyport
