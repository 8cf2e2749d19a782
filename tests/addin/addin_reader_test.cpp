/*
 * Runs ReadAddin on files made by AssembleAddin, so writer and reader are checked against one
 * another. Intact files must give back their texts and levels; damaged copies of one good file
 * must be refused with a message that names the first part that does not fit.
 */
#include "addin/addin_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/addin_file.h"
#include "addin/addin_images.h"
#include "platform/error.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The message of the Error that ReadAddin throws, or "no failure" if it accepts the bytes. An
// exception of another type passes through and fails the test.
std::string Failure(const Bytes& bytes) {
    try {
        ReadAddin(bytes);
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

// A screen of all four levels in a pattern that no plane or bit order can
// mistake for another.
Bitmap Levels() {
    AddinImages images;
    Bitmap screen = images.screen();
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) screen.setPixel(x, y, (x / 3 + y * 7 + x * y) % 4);
    return screen;
}

TEST(AddinReader, GivesBackTheTextsAndEachLevelAsItsGrey) {
    AddinImages images;
    const Bitmap screen = Levels();
    // The euro sign and the accented e are three and two bytes here but one byte each in the file,
    // so the reader has to turn them back into UTF-8.
    const AddinContents read = ReadAddin(AssembleAddin("Hafen", "Blick \xE2\x82\xAC 5 \xC3\xA9", images.ico(), screen));
    EXPECT_EQ(read.title, "Hafen");
    EXPECT_EQ(read.description, "Blick \xE2\x82\xAC 5 \xC3\xA9");
    ASSERT_EQ(read.picture.width(), 240);
    ASSERT_EQ(read.picture.height(), 120);
    // Levels 0 to 3 come back as the greys 0, 85, 170 and 255.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) ASSERT_EQ(read.picture.pixel(x, y), screen.pixel(x, y) * 85) << x << "," << y;
}

TEST(AddinReader, TextsOfEveryLengthTheWriterAllows) {
    AddinImages images;
    for (const auto& [title, description] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"12345678", std::string(32, 'd')}, {"a", "Greyscale Picture"}}) {
        const AddinContents read = ReadAddin(AssembleAddin(title, description, images.ico(), images.screen()));
        EXPECT_EQ(read.title, title);
        EXPECT_EQ(read.description, description);
    }
}

TEST(AddinReader, FilesOfAnotherLayoutAreRefusedSayingWhatIsWrong) {
    AddinImages images;
    // 7972 bytes plus 5 and 4 for the texts. The title starts at 23, the description at 30, its
    // zero is at 34 and the load length takes 35 to 38.
    const Bytes good = AssembleAddin("Title", "Desc", images.ico(), images.screen());  // 7981 bytes
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)); };
    Bytes longer = good;
    longer.push_back(0);
    Bytes longTitle = good;
    longTitle.insert(longTitle.begin() + 23, 4, 'x');  // "xxxxTitle", 9 characters
    Bytes longDescription = good;
    longDescription.insert(longDescription.begin() + 30, 29, 'y');  // 33 characters
    // The cuts end inside the part they name: 26 leaves three letters of the title and no line
    // end, 37 two of the four length bytes. Changing byte 35 to 0x67 makes the length 0x1E67,
    // 7783; a 1 in byte 37 adds 65536 to 7782, giving 73318.
    struct {
        const char* name;
        Bytes bytes;
        std::string what;
    } cases[] = {
        {"empty", {}, "no add-in header"},
        {"header cut", cut(10), "no add-in header"},
        {"another header", changed(0, 'a'), "no add-in header"},
        {"cut in the title", cut(26), "no title line of at most 8 characters"},
        {"title of 9", longTitle, "no title line of at most 8 characters"},
        {"cut in the description", cut(32), "no zero-ended description of at most 32 characters"},
        {"description of 33", longDescription, "no zero-ended description of at most 32 characters"},
        {"cut in the load length", cut(37), "the file ends before its load length"},
        {"load length", changed(35, 0x67), "a load length of 7783 bytes, not 7782"},
        {"load length high byte", changed(37, 1), "a load length of 73318 bytes, not 7782"},
        {"cut in the planes", cut(7980), "the file has 7980 bytes where its texts call for 7981"},
        {"a byte more", longer, "the file has 7982 bytes where its texts call for 7981"},
    };
    for (const auto& c : cases) EXPECT_EQ(Failure(c.bytes), "Not a picture add-in: " + c.what) << c.name;
}

}  // namespace
}  // namespace greyport
