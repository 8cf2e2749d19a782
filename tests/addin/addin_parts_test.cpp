#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "addin/addin_file.h"
#include "addin/addin_images.h"
#include "addin/addin_reader.h"
#include "platform/error.h"

namespace greyport {
namespace {

// The parts lie where the writer put them: the texts behind the 23-byte
// header, the icon behind the load length, the program image to the end.
TEST(AddinPartsTest, FindsEachPartWhereTheWriterPutIt) {
    AddinImages images(1, 0x5A);
    const std::vector<std::uint8_t> file = AssembleAddin("Hafen", "Abend", images.ico(), images.screen());
    const AddinParts parts = FindAddinParts(file);
    EXPECT_EQ(parts.title.data() - file.data(), 23);
    EXPECT_EQ(parts.title.size(), 5u);
    EXPECT_EQ(parts.description.data() - file.data(), 30);
    EXPECT_EQ(parts.description.size(), 5u);
    EXPECT_EQ(parts.icon.data() - file.data(), 40);
    EXPECT_EQ(parts.icon.size(), 160u);
    EXPECT_EQ(parts.program.data() - file.data(), 200);
    EXPECT_EQ(parts.program.size(), 7782u);
    EXPECT_EQ(parts.icon[0], 0xA5);  // the complement of the ico's bytes
}

TEST(AddinPartsTest, ReadsTheIconBackAsTheWindowDrewIt) {
    AddinImages images;
    Bitmap& ico = images.images.ico;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) ico.setPixel(x, y, (x * 3 + y) % 5 == 0 ? 0 : 1);
    const AddinContents read = ReadAddin(AssembleAddin("", "", ico, images.screen()));
    ASSERT_EQ(read.icon.width(), 40);
    ASSERT_EQ(read.icon.height(), 32);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) wrong += read.icon.pixel(x, y) != ico.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(AddinPartsTest, RefusesWhatReadAddinRefuses) {
    AddinImages images;
    std::vector<std::uint8_t> file = AssembleAddin("", "", images.ico(), images.screen());
    file.pop_back();
    EXPECT_THROW(FindAddinParts(file), Error);
}

}  // namespace
}  // namespace greyport
