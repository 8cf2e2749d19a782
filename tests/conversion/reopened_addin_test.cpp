// An add-in opened again: its picture, its texts and its place.
#include <gtest/gtest.h>

#include <string>

#include "conversion/conversion.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

using test::Bytes;

// The two planes, the last 7200 bytes of every add-in.
Bytes PlanesOf(const Bytes& addin) { return Bytes(addin.end() - 7200, addin.end()); }

// Tests on add-ins let MakeAddin save one with a first Conversion and open it with a second, so
// what the second one knows of the picture and texts can only have come from the file.
class ReopenedAddinTest : public ::testing::Test {
protected:
    // An add-in of a gradient, rendered with the pattern dither so that all
    // four levels appear side by side.
    std::string MakeAddin(const std::string& title, const std::string& description) {
        const std::string picture = (folder.path() / "gradient.bmp").string();
        test::WriteGradientBmp(picture, 97, 61);
        Conversion first;
        EXPECT_EQ(first.Open(picture).kind, OpenOutcome::Kind::Opened);
        first.FullRender({StretchMode::Full, {128, 128, DitherMode::Pattern}});
        const std::string addin = (folder.path() / "Harbour.ADN").string();
        // Save takes no path: the third text is the destination, so the texts must be set before
        // it.
        first.SetTexts({title, description, addin});
        first.Save();
        return addin;
    }

    TempFolder folder{"greyport-reopen"};
};

TEST_F(ReopenedAddinTest, SavesBackTheSamePlanesWithoutStretchDitherOrToneChange) {
    const std::string addin = MakeAddin("Hafen", "Abendlicht");
    const Bytes original = test::ReadFile(addin);
    Conversion again;
    const OpenOutcome opened = again.Open(addin);
    ASSERT_EQ(opened.kind, OpenOutcome::Kind::Opened);
    EXPECT_TRUE(opened.addin);
    again.FullRender(RoundTripSettings());
    // The planes are compared alone first, so that a rendering difference shows apart from one in
    // the texts, icon or viewer, which only the whole-file comparison covers.
    EXPECT_EQ(PlanesOf(again.Assemble()), PlanesOf(original));
    EXPECT_EQ(again.Assemble(), original);
}

// Both kinds of file open with the same outcome kind; the addin flag is what tells them apart.
TEST_F(ReopenedAddinTest, APictureOpenedIsNoAddin) {
    const std::string picture = (folder.path() / "gradient.bmp").string();
    test::WriteGradientBmp(picture, 9, 5);
    Conversion conversion;
    const OpenOutcome opened = conversion.Open(picture);
    ASSERT_EQ(opened.kind, OpenOutcome::Kind::Opened);
    EXPECT_FALSE(opened.addin);
}

TEST_F(ReopenedAddinTest, ItsOwnTextsReplaceBothTextsAndItIsItsOwnDestination) {
    const std::string addin = MakeAddin("Hafen \xE2\x82\xAC", "Abendlicht");
    Conversion again;
    // All three texts differ from the add-in's, so any left unreplaced by Open would show. The
    // expected title is 7 characters but 9 bytes in UTF-8.
    again.SetTexts({"typed", "a description the user wrote", "/elsewhere.adn"});
    ASSERT_EQ(again.Open(addin).kind, OpenOutcome::Kind::Opened);
    EXPECT_EQ(again.texts(), (AddinTexts{"Hafen \xE2\x82\xAC", "Abendlicht", addin}));
}

TEST_F(ReopenedAddinTest, ABrokenAddinIsRefusedAndChangesNothing) {
    const std::string addin = MakeAddin("t", "d");
    Bytes cut = test::ReadFile(addin);
    // With one-byte texts the whole file is 23 + 1 + 2 + 1 + 1 + 4 + 160 + 582 + 7200 = 7974
    // bytes, so the cut leaves 7973.
    cut.resize(cut.size() - 1);
    test::WriteFile(addin, cut);
    Conversion again;
    again.SetTexts({"typed", "mine", ""});
    const OpenOutcome outcome = again.Open(addin);
    EXPECT_EQ(outcome.kind, OpenOutcome::Kind::Failed);
    EXPECT_EQ(outcome.message, "Not a picture add-in: the file has 7973 bytes where its texts call for 7974.");
    EXPECT_EQ(again.texts(), (AddinTexts{"typed", "mine", ""}));
}

}  // namespace
}  // namespace greyport
