#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include <cstring>

#include "greys.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

class ConversionTest : public ::testing::Test {
protected:
    std::string pathOf(const std::string& name) const { return (folder.path() / name).string(); }
    std::string gradient(const std::string& name, int width, int height) const {
        test::WriteGradientBmp(pathOf(name), width, height);
        return pathOf(name);
    }

    TempFolder folder{"greyport-conversion"};
    Conversion conversion;
};

TEST_F(ConversionTest, OpeningProposesTheTextsAndKeepsAWrittenDescription) {
    const std::string picture = gradient("harbourview.BMP", 30, 20);
    conversion.SetTexts({"old", "", "/old.adn"});
    EXPECT_EQ(conversion.Open(picture).kind, OpenOutcome::Kind::Opened);
    EXPECT_EQ(conversion.texts(), (AddinTexts{"harbourv", "Greyscale Picture", pathOf("harbourview.adn")}));
    EXPECT_EQ(conversion.picture().width(), 30);

    conversion.SetTexts({"mine", "  ", ""});
    conversion.Open(picture);
    EXPECT_EQ(conversion.texts(), (AddinTexts{"harbourv", "  ", pathOf("harbourview.adn")}));
}

// The add-in's text head cannot hold control characters: a file name's are
// left out of the title after it is cut to 8 characters.
TEST_F(ConversionTest, LeavesControlCharactersOfTheFileNameOutOfTheTitle) {
    const std::string picture = gradient("ta\tb\nlecloth.bmp", 4, 4);
    conversion.Open(picture);
    EXPECT_EQ(conversion.texts().title, "tablec");
}

struct RefusalCase {
    const char* name;
    const char* file;      // in the test folder
    const char* contents;  // nullptr: no such file
    OpenOutcome::Kind kind;
    const char* message;  // "PATH" stands for the file's path
};

// A refused or failed opening changes neither the picture nor the texts.
TEST_F(ConversionTest, RefusalsTellTheUserAndChangeNothing) {
    const RefusalCase cases[] = {
        {"unknown type", "photo.tiff", "x", OpenOutcome::Kind::UnknownType,
         "Sorry, I don't know what to do with a .tiff file."},
        {"no extension", "photo", "x", OpenOutcome::Kind::UnknownType, "Sorry, I don't know what to do with a  file."},
        {"missing", "missing.gif", nullptr, OpenOutcome::Kind::Failed, "Cannot open file PATH."},
        {"bad header", "bad.gif", "GIF89a", OpenOutcome::Kind::Failed, "Premature end of data."},
    };
    conversion.Open(gradient("first.bmp", 5, 3));
    const AddinTexts texts = conversion.texts();
    for (const RefusalCase& c : cases) {
        const std::string path = pathOf(c.file);
        if (c.contents != nullptr) test::WriteFile(path, test::Bytes(c.contents, c.contents + std::strlen(c.contents)));
        const OpenOutcome outcome = conversion.Open(path);
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        std::string message = c.message;
        if (const auto at = message.find("PATH"); at != std::string::npos) message.replace(at, 4, path);
        EXPECT_EQ(outcome.message, message) << c.name;
        EXPECT_EQ(conversion.texts(), texts) << c.name;
        EXPECT_EQ(conversion.picture().width(), 5) << c.name;
    }
}

// Opening from memory is opening the same bytes from a file of that name.
TEST_F(ConversionTest, OpensBytesAsTheFileOfThatName) {
    const std::string picture = gradient("g.bmp", 13, 9);
    Conversion fromMemory;
    EXPECT_EQ(fromMemory.Open(picture, test::ReadFile(picture)).kind, OpenOutcome::Kind::Opened);
    conversion.Open(picture);
    EXPECT_EQ(test::PixelsOf(fromMemory.picture()), test::PixelsOf(conversion.picture()));
    EXPECT_EQ(fromMemory.texts(), conversion.texts());
}

// A browser hands over a file's bytes and its name, and there is no file:
// the name only gives the type and the texts.
TEST_F(ConversionTest, OpensBytesNamedByAPathWhereNoFileIs) {
    EXPECT_EQ(conversion.Open("/no/such/folder/Quayside.bmp", test::GradientBmp(6, 4)).kind,
              OpenOutcome::Kind::Opened);
    EXPECT_EQ(conversion.texts(), (AddinTexts{"Quayside", "Greyscale Picture", "/no/such/folder/Quayside.adn"}));
    EXPECT_EQ(conversion.picture().width(), 6);
}

// A command in one call is the window's steps in their order: open, the
// edits, the layout, the tone auto levels choose from it, one render, and
// the command's texts over the proposed ones.
TEST_F(ConversionTest, ConvertsACommandInOneCall) {
    const std::string picture = gradient("quay.bmp", 61, 37);
    PictureCommand command;
    command.edits = {true, 1, ReducedEdits::Flip::Vertical};
    command.render.stretch = StretchMode::Fill;
    command.render.tone.dither = DitherMode::Atkinson;
    command.autoLevels = true;
    command.description = "Quay";
    EXPECT_EQ(conversion.Convert(picture, command).kind, OpenOutcome::Kind::Opened);

    Conversion byHand;
    byHand.Open(picture);
    for (const PictureEdit edit : command.edits.sequence()) byHand.Apply(edit);
    byHand.LayOut(command.render);
    const ToneLevels levels = byHand.AutoLevels();
    EXPECT_NE(levels, (ToneLevels{128, 128}));
    byHand.Render({levels.brightness, levels.contrast, DitherMode::Atkinson, false});
    EXPECT_EQ(test::PixelsOf(conversion.screen()), test::PixelsOf(byHand.screen()));
    EXPECT_EQ(test::PixelsOf(conversion.ico()), test::PixelsOf(byHand.ico()));
    EXPECT_EQ(conversion.texts(), (AddinTexts{"quay", "Quay", pathOf("quay.adn")}));

    EXPECT_EQ(conversion.Convert(pathOf("quay.tiff"), command).kind, OpenOutcome::Kind::UnknownType);
}

TEST_F(ConversionTest, RefusesPicturesAboveItsSizeLimit) {
    Conversion small(100);
    const OpenOutcome outcome = small.Open(gradient("big.bmp", 11, 10));
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "Picture too large: 11 x 10 pixels.");
}

}  // namespace
}  // namespace greyport
