// One small picture whose whole add-in is worked out by hand, so that the
// chain from file to bytes is pinned by something other than itself.
#include <gtest/gtest.h>

#include <string>

#include "addin/viewer_code.h"
#include "bmp_bytes.h"
#include "greys.h"
#include "conversion/conversion.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

using test::Bytes;

void append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// A 4 x 2 picture of 256 greys:
//   row 0:   0  64 128 255   -> levels (p div 64) 0 1 2 3
//   row 1: 255 200 100  10   -> levels            3 3 1 0
// Stretch None puts its top left at ((240 - 4) div 2, (120 - 2) div 2) =
// (118, 59); everything else is white (level 3).
TEST(HandCheckedAddinTest, FourByTwoPictureGivesTheWorkedOutFile) {
    TempFolder folder("greyport-hand");
    const std::string picture = (folder.path() / "tiny.bmp").string();
    test::WriteFile(picture, test::MakeBmp({.width = 4,
                                            .height = -2,  // rows top-down
                                            .colours = test::GreyRamp(256),
                                            .pixels = test::Rows({{0, 64, 128, 255}, {255, 200, 100, 10}})}));
    Conversion conversion;
    ASSERT_EQ(conversion.Open(picture).kind, OpenOutcome::Kind::Opened);
    conversion.FullRender({StretchMode::None, {128, 128, DitherMode::None}});

    Bytes expected;
    append(expected, "ApplicationName:Addin\r\n");
    append(expected, "tiny\r\n");  // the file name without extension
    append(expected, "Greyscale Picture");
    expected.insert(expected.end(), {0x00, 0x66, 0x1E, 0x00, 0x00});  // load length 7782
    // The icon, 1 for black. The miniature samples screen pixels (6i + 3,
    // 6j + 3), none of which falls on the picture, so only the hook (rows 0
    // to 5, columns 19/20 spreading to 14/25) and the frame (rows 6 and 25,
    // columns 0 and 39) are black.
    const Bytes hook[6] = {{0x00, 0x00, 0x18, 0x00, 0x00}, {0x00, 0x00, 0x24, 0x00, 0x00},
                           {0x00, 0x00, 0x42, 0x00, 0x00}, {0x00, 0x00, 0x81, 0x00, 0x00},
                           {0x00, 0x01, 0x00, 0x80, 0x00}, {0x00, 0x02, 0x00, 0x40, 0x00}};
    for (const Bytes& row : hook) expected.insert(expected.end(), row.begin(), row.end());
    for (int row = 6; row < 32; ++row) {
        const Bytes edge = row == 6 || row == 25 ? Bytes(5, 0xFF)
                           : row < 25            ? Bytes{0x80, 0x00, 0x00, 0x00, 0x01}
                                                 : Bytes(5, 0x00);
        expected.insert(expected.end(), edge.begin(), edge.end());
    }
    expected.insert(expected.end(), viewercode.begin(), viewercode.end());
    // The planes, 30 bytes a row; a bit is 1 where that bit of the level is 0.
    // Pixels 118 and 119 are bits 1 and 0 of byte 14, 120 and 121 bits 7 and
    // 6 of byte 15.
    //   first plane (bit 1 of the level): row 59: 0 1 2 3 -> 1 1 0 0: 0x03, 0x00
    //                                     row 60: 3 3 1 0 -> 0 0 1 1: 0x00, 0xC0
    //   second plane (bit 0):             row 59: 0 1 2 3 -> 1 0 1 0: 0x02, 0x80
    //                                     row 60: 3 3 1 0 -> 0 0 0 1: 0x00, 0x40
    Bytes planes(2 * 3600, 0x00);
    planes[59 * 30 + 14] = 0x03;
    planes[60 * 30 + 15] = 0xC0;
    planes[3600 + 59 * 30 + 14] = 0x02;
    planes[3600 + 59 * 30 + 15] = 0x80;
    planes[3600 + 60 * 30 + 15] = 0x40;
    expected.insert(expected.end(), planes.begin(), planes.end());

    ASSERT_EQ(expected.size(), 7972u + 4 + 17);
    EXPECT_EQ(conversion.Assemble(), expected);
}

}  // namespace
}  // namespace greyport
