#include "conversion/picture_files.h"

#include <gtest/gtest.h>

#include <string>

namespace greyport {
namespace {

struct FileCase {
    const char* path;
    bool picture;
    bool addin;
    const char* proposed;
};

// Types go by the last extension of the name alone, in any case; a dot in a
// folder's name is no extension.
TEST(PictureFilesTest, TellsPicturesAndAddinsByTheirNamesAndProposesTheAddinBesideThem) {
    for (const FileCase& c : {FileCase{"holiday/Beach.JPG", true, false, "holiday/Beach.adn"},
                              FileCase{"scan.webp", true, false, "scan.adn"},
                              FileCase{"old/Clock.ADN", true, true, "old/Clock.adn"},
                              FileCase{"notes.txt", false, false, "notes.adn"},
                              FileCase{"pictures.png/readme", false, false, "pictures.png/readme.adn"},
                              FileCase{"archive.png.gz", false, false, "archive.png.adn"}}) {
        EXPECT_EQ(IsPictureFile(c.path), c.picture) << c.path;
        EXPECT_EQ(IsAddinFile(c.path), c.addin) << c.path;
        EXPECT_EQ(ProposedAddin(c.path), c.proposed) << c.path;
    }
}

}  // namespace
}  // namespace greyport
