// An add-in read back to look into it: what inspect and export are given.
#include "conversion/stored_addin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "conversion/half_black_picture.h"
#include "conversion/stored_addin_run.h"
#include "png_pixels.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

using test::Bytes;

// Keeps the conversion open after it has saved quay.adn, so that a test can hold what is read from
// the file against what the living conversion gives, or take the same add-in from Assemble without
// touching the disk.
class StoredAddinTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::OpenHalfBlack(conversion, "half.bmp");
        conversion.SetTexts({"Quay", "Low tide", pathOf("quay.adn")});
        conversion.Save();
    }

    std::string pathOf(const std::string& name) const { return (folder.path() / name).string(); }

    // The text the user sees for reading the add-in's bytes.
    static std::string refusalOf(const Bytes& file) {
        try {
            // The braces matter: with parentheses this would declare a variable named file instead
            // of building a StoredAddin from the bytes.
            StoredAddin{file};
        } catch (...) {
            // The exception has to be fetched inside the handler; outside it
            // std::current_exception gives null.
            return FailureText(std::current_exception());
        }
        // No refusal in the table reads like this, so a damaged file that is accepted fails its
        // comparison.
        return "read";
    }

    TempFolder folder{"greyport-stored-addin"};
    Conversion conversion;
};

TEST_F(StoredAddinTest, GivesTheTextsAndTheSizesOfTheParts) {
    const StoredAddin addin = StoredAddin::Read(pathOf("quay.adn"));
    EXPECT_EQ(addin.title(), "Quay");
    EXPECT_EQ(addin.description(), "Low tide");
    const PartSizes& p = addin.parts();
    // The ten parts add up to the total: 23 + 4 + 2 + 8 + 1 + 4 + 160 + 582 + 3600 + 3600 = 7984.
    // Only the title and description sizes follow from the texts set in SetUp.
    EXPECT_EQ((std::vector<std::size_t>{p.header, p.title, p.titleEnd, p.description, p.descriptionEnd, p.loadLength,
                                        p.icon, p.viewer, p.firstPlane, p.secondPlane, p.total}),
              (std::vector<std::size_t>{23, 4, 2, 8, 1, 4, 160, 582, 3600, 3600, 7984}));
    EXPECT_TRUE(addin.standardViewer());
}

// Exporting an add-in gives the very pictures its conversion gave.
TEST_F(StoredAddinTest, ItsPicturesAreThoseOfTheConversionThatSavedIt) {
    const StoredAddin addin = StoredAddin::Read(pathOf("quay.adn"));
    EXPECT_EQ(addin.PreviewPng(2), conversion.PreviewPng(2));
    // The icon is checked twice: here as decoded pixels against a fixed drawing, and below byte
    // for byte against the conversion's own PNG. The second alone would pass if both sides drew
    // the same wrong icon.
    EXPECT_EQ(test::ArtOf(DecodePng(addin.IconPng())), test::kHalfBlackIcon);
    addin.SavePreviewPng(pathOf("quay.png"), 3);
    addin.SaveIconPng(pathOf("quay.icon.png"));
    EXPECT_EQ(test::ReadFile(pathOf("quay.png")), conversion.PreviewPng(3));
    EXPECT_EQ(test::ReadFile(pathOf("quay.icon.png")), conversion.IconPng());
}

// Bytes in memory are read as the file of those bytes, with no file at all.
TEST_F(StoredAddinTest, ReadsBytesAsTheFile) {
    const StoredAddin fromMemory{conversion.Assemble()};
    const StoredAddin fromFile = StoredAddin::Read(pathOf("quay.adn"));
    EXPECT_EQ(fromMemory.title(), fromFile.title());
    EXPECT_EQ(fromMemory.parts().total, fromFile.parts().total);
    EXPECT_EQ(fromMemory.PreviewPng(), fromFile.PreviewPng());
    EXPECT_EQ(fromMemory.IconPng(), fromFile.IconPng());
    EXPECT_TRUE(std::ranges::equal(fromMemory.program(), fromFile.program()));
}

// The damage changes the file's bytes in place, and the refusal is the whole message expected for
// it.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* refusal;
};

TEST_F(StoredAddinTest, RefusesWhatIsNoSoundAddin) {
    // The offsets follow the part sizes for the title Quay and the description Low tide. The
    // title's end begins at 23 + 4 = 27, and the load length at 23 + 4 + 2 + 8 + 1 = 38, low byte
    // first. That length counts viewer and planes, 582 + 7200 = 7782, an even number, so flipping
    // its lowest bit gives 7783. Other texts would move both offsets.
    const DamageCase cases[] = {
        {"empty", [](Bytes& file) { file.clear(); }, "Not a picture add-in: no add-in header."},
        {"a picture", [](Bytes& file) { file = test::HalfBlackBmp(); }, "Not a picture add-in: no add-in header."},
        {"title's CR lost", [](Bytes& file) { file[23 + 4] = 'x'; },
         "Not a picture add-in: no title line of at most 8 characters."},
        {"load length off by one", [](Bytes& file) { file[23 + 4 + 2 + 8 + 1] ^= 1; },
         "Not a picture add-in: a load length of 7783 bytes, not 7782."},
        {"last byte cut", [](Bytes& file) { file.pop_back(); },
         "Not a picture add-in: the file has 7983 bytes where its texts call for 7984."},
    };
    for (const DamageCase& c : cases) {
        // Assembled anew for each case, so one damage never carries over into the next.
        Bytes file = conversion.Assemble();
        c.damage(file);
        EXPECT_EQ(refusalOf(file), c.refusal) << c.name;
    }
}

TEST_F(StoredAddinTest, AFileThatCannotBeReadIsNamed) {
    const std::string missing = pathOf("missing.adn");
    try {
        StoredAddin::Read(missing);
        // Reached only if Read did not throw. FAIL records the failure and returns from the test,
        // so the handler below sees Read's exception alone.
        FAIL() << "read a missing file";
    } catch (...) {
        EXPECT_EQ(FailureText(std::current_exception()), "Cannot open file " + missing + ".");
    }
}

TEST_F(StoredAddinTest, ItsViewerRunsSoundOnTheEmulatedOrganiser) {
    const ViewerRun run = RunStoredViewer(StoredAddin{conversion.Assemble()});
    EXPECT_TRUE(run.problems.empty());
    EXPECT_EQ(run.cycles, kPromisedCycles);
}

// A viewer that never calls its display routine is read like any other
// add-in, but is not ours and neither draws nor shows the planes; it still
// ends the add-in cleanly.
TEST_F(StoredAddinTest, AnotherViewerIsReadButItsRunTellsWhatIsWrong) {
    Bytes file = conversion.Assemble();
    // The planes and the viewer are the last parts, so counting back from the end gives 202, and
    // the bytes overwritten are 237 to 239. The file keeps its length and its load length, which
    // is why it is still read.
    const std::size_t viewer = 7984 - 7200 - 582;
    std::fill_n(file.begin() + viewer + 0x23, 3, 0x00);  // CALL 0x8201 made three NOPs
    const StoredAddin addin{file};
    EXPECT_EQ(addin.title(), "Quay");
    EXPECT_FALSE(addin.standardViewer());
    const ViewerRun run = RunStoredViewer(addin);
    // Vectors compare in order, so the run must report just these two problems, in this sequence.
    EXPECT_EQ(run.problems, (std::vector<std::string>{
                                "the screen banks do not hold the stored planes",
                                "the planes are not shown 204 and 102 interrupts a cycle, one after the other"}));
}

}  // namespace
}  // namespace greyport
