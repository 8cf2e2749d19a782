// A batch run again: the pictures an earlier run wrote are known by their
// mark and replaced or left out, a user's picture is kept, and a file that
// appears at an output's place while the batch runs is never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/picture_folder_test.h"
#include "cli/run_cli.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

using EarlierRunsTest = PictureFolderTest;

// The holiday-folder command of the README, twice, into an output folder
// and then in place: the second run writes the same files again and takes
// none of the first run's pictures for its own.
TEST_F(EarlierRunsTest, ABatchWithPreviewsAndIconsRunsAgain) {
    picture("holiday/Dune.bmp", 1);
    picture("holiday/Bay.bmp", 2);
    for (const std::vector<std::string>& output : {std::vector<std::string>{"-o", path("out/")}, {}}) {
        std::vector<std::string> args{"convert", "--preview", "--icon", path("holiday")};
        args.insert(args.end(), output.begin(), output.end());
        const CliRun first = RunCli(args);
        ASSERT_EQ(first.status, 0) << first.err;
        const std::string folder = output.empty() ? "holiday/" : "out/";
        const test::Bytes preview = test::ReadFile(path(folder + "Dune.png"));
        const CliRun again = RunCli(args);
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.err, output.empty() ? "2 converted, 0 failed, 4 previews of earlier runs skipped\n"
                                            : "2 converted, 0 failed\n");
        EXPECT_EQ(test::ReadFile(path(folder + "Dune.png")), preview);
    }
}

// A preview that someone edited is theirs now, as is any PNG they made: it
// is refused as an output's place, and in a folder it is a picture.
TEST_F(EarlierRunsTest, AnEditedPreviewIsTheUsersAndIsKept) {
    const std::string dune = picture("holiday/Dune.bmp", 1);
    ASSERT_EQ(RunCli({"convert", "--preview", dune}).status, 0);
    test::Bytes edited = test::ReadFile(path("holiday/Dune.png"));
    edited[edited.size() - 20] ^= 1;  // in the image data, before its checksum and the end chunk
    test::WriteFile(path("holiday/Dune.png"), edited);

    const CliRun run = RunCli({"convert", "--preview", dune});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "greyport-cli: " + dune + " would write over " + path("holiday/Dune.png") +
                           ", which is not a picture Greyport wrote.\nTry 'greyport-cli convert --help' for more information.\n");
    EXPECT_EQ(test::ReadFile(path("holiday/Dune.png")), edited);
}

// An add-in never takes the place of a preview, marked or not: not even one
// renamed to the add-in's own name (-o naming a .png is refused by its name
// before any file is looked at).
TEST_F(EarlierRunsTest, AnAddinDoesNotReplaceAPreview) {
    const std::string dune = picture("Dune.bmp", 1);
    ASSERT_EQ(RunCli({"convert", "--preview", dune}).status, 0);
    const test::Bytes preview = test::ReadFile(path("Dune.png"));
    test::WriteFile(path("Dune.adn"), preview);
    const CliRun run = RunCli({"convert", dune});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("which is not an add-in"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadFile(path("Dune.adn")), preview);
}

// A file of the user's that appears at a new add-in's place after the batch
// was planned, at the last moment before the add-in is put there, stays; the
// picture fails in words.
TEST_F(EarlierRunsTest, AFileThatAppearsAtANewOutputsPlaceIsKept) {
    const std::string dune = picture("Dune.bmp", 1);
    CliStoppedBeforeRename cli({"convert", "-q", dune});
    test::WriteFile(path("Dune.adn"), {'m', 'i', 'n', 'e'});
    const CliRun run = cli.Finish();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, dune + ": Cannot write file " + path("Dune.adn") +
                        ": Another file is already there.\n");
    EXPECT_EQ(test::ReadFile(path("Dune.adn")), (test::Bytes{'m', 'i', 'n', 'e'}));
    for (const auto& entry : fs::directory_iterator(temp.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file is left";
}

// An add-in planned to be replaced that has become a file of the user's by
// the time its picture is written (here while the first picture's add-in is
// being put in place) is kept.
TEST_F(EarlierRunsTest, APlannedReplacementIsCheckedAgainJustBeforeIt) {
    const std::string a = picture("a.bmp", 1);
    const std::string b = picture("b.bmp", 2);
    ASSERT_EQ(RunCli({"convert", b}).status, 0);
    CliStoppedBeforeRename cli({"convert", "-j", "1", a, b});
    test::WriteFile(path("b.adn"), {'m', 'i', 'n', 'e'});
    const CliRun run = cli.Finish();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, b + ": Cannot write file " + path("b.adn") + ": The file there is not an add-in.\n1 converted, 1 failed\n");
    EXPECT_EQ(test::ReadFile(path("b.adn")), (test::Bytes{'m', 'i', 'n', 'e'}));
}

}  // namespace
}  // namespace greyport
