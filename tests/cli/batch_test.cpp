#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/picture_folder_test.h"
#include "cli/run_cli.h"
#include "cli/window_session.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

class BatchTest : public PictureFolderTest {
protected:
    std::string brokenGif(const std::string& name) const {
        test::WriteFile(path(name), {'N', 'O', 'T', 'G', 'I', 'F'});
        return path(name);
    }

    static std::vector<std::string> convert(std::vector<std::string> args) {
        args.insert(args.begin(), "convert");
        return args;
    }
};

// Twelve pictures with two failures among them, on one thread and on eight:
// the same add-ins, byte for byte those of a window, the same messages in
// input order and the same status.
TEST_F(BatchTest, EightJobsWriteAndReportExactlyWhatOneJobDoes) {
    std::vector<std::string> inputs;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "p" + std::to_string(i);
        inputs.push_back(i == 3 || i == 8 ? brokenGif(name + ".gif") : picture(name + ".bmp", 5 * i));
    }
    std::string expectedErr;
    for (const int i : {3, 8}) expectedErr += inputs[static_cast<std::size_t>(i)] + ": Invalid GIF signature.\n";
    expectedErr += "10 converted, 2 failed\n";

    std::vector<CliRun> runs;
    for (const char* jobs : {"1", "8"}) {
        std::vector<std::string> args{"--dither", "random", "-j", jobs, "-o", path(std::string("out") + jobs + "/")};
        args.insert(args.end(), inputs.begin(), inputs.end());
        runs.push_back(RunCli(convert(args)));
        EXPECT_EQ(runs.back().status, 1);
        EXPECT_EQ(runs.back().err, expectedErr) << "-j " << jobs;
    }

    WindowSession window;
    window.render.tone.dither = DitherMode::Random;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "p" + std::to_string(i) + ".adn";
        EXPECT_EQ(test::ReadFile(path("out1/" + name)), test::ReadFile(path("out8/" + name))) << name;
        if (i == 3 || i == 8) continue;
        window.title = "p" + std::to_string(i);
        EXPECT_EQ(test::ReadFile(path("out8/" + name)), window.addinOf(inputs[static_cast<std::size_t>(i)])) << name;
    }
}

// Name order shows in the order of the failures reported.
TEST_F(BatchTest, ConvertsTheKnownPicturesOfAFolderInNameOrder) {
    picture("holiday/b.bmp", 1);
    brokenGif("holiday/c.gif");
    brokenGif("holiday/a.gif");
    test::WriteFile(path("holiday/notes.txt"), {'h', 'i'});
    picture("holiday/later/d.bmp", 2);

    const CliRun run = RunCli(convert({"-j", "2", path("holiday")}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path("holiday/a.gif") + ": Invalid GIF signature.\n" + path("holiday/c.gif") +
                           ": Invalid GIF signature.\n1 converted, 2 failed\n");
    EXPECT_TRUE(fs::exists(path("holiday/b.adn")));
    EXPECT_FALSE(fs::exists(path("holiday/notes.adn")));
    EXPECT_FALSE(fs::exists(path("holiday/later/d.adn")));
}

// The add-ins of the first run are not pictures of the second.
TEST_F(BatchTest, ConvertsAFolderAgainBesideItsOwnAddins) {
    picture("holiday/b.bmp", 1);
    picture("holiday/a.bmp", 2);
    ASSERT_EQ(RunCli(convert({path("holiday")})).status, 0);
    const test::Bytes first = test::ReadFile(path("holiday/a.adn"));

    const CliRun again = RunCli(convert({path("holiday")}));
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "2 converted, 0 failed\n");
    EXPECT_EQ(test::ReadFile(path("holiday/a.adn")), first);
}

TEST_F(BatchTest, RecursesIntoSubFoldersAndKeepsThemUnderTheOutputFolder) {
    const std::string top = picture("holiday/b.bmp", 1);
    const std::string deep = picture("holiday/later/day 2/d.bmp", 2);
    picture("elsewhere.bmp", 3);

    const CliRun run = RunCli(convert({"-r", path("holiday"), path("elsewhere.bmp"), "-o", path("add-ins/")}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "3 converted, 0 failed\n");
    WindowSession window;
    window.title = "b";
    EXPECT_EQ(test::ReadFile(path("add-ins/b.adn")), window.addinOf(top));
    window.title = "d";
    EXPECT_EQ(test::ReadFile(path("add-ins/later/day 2/d.adn")), window.addinOf(deep));
    EXPECT_TRUE(fs::exists(path("add-ins/elsewhere.adn")));
    EXPECT_FALSE(fs::exists(path("holiday/b.adn")));
}

TEST_F(BatchTest, AnExistingFolderAsOutputNeedsNoSlash) {
    picture("a.bmp", 1);
    fs::create_directory(path("out"));
    ASSERT_EQ(RunCli(convert({path("a.bmp"), "-o", path("out")})).status, 0);
    EXPECT_TRUE(fs::exists(path("out/a.adn")));
}

// The system refuses to look at a name longer than it keeps: that picture
// fails like any picture that cannot be opened, and the batch goes on.
TEST_F(BatchTest, ANameTooLongToLookAtIsOneFailedPicture) {
    const std::string tooLong = path(std::string(300, 'a') + ".bmp");
    const std::string fine = picture("b.bmp", 1);
    const CliRun run = RunCli(convert({tooLong, fine}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, tooLong + ": Cannot open file " + tooLong + ".\n1 converted, 1 failed\n");
    EXPECT_TRUE(fs::exists(path("b.adn")));
}

// A link that leads to itself is one picture that cannot be opened; the
// rest of its folder converts.
TEST_F(BatchTest, ALoopingLinkInAFolderIsOneFailedPicture) {
    picture("pics/a.bmp", 1);
    fs::create_symlink("loop.jpg", path("pics/loop.jpg"));
    const CliRun run = RunCli(convert({path("pics")}));
    EXPECT_EQ(run.status, 1);
    const std::string loop = path("pics/loop.jpg");
    EXPECT_EQ(run.err, loop + ": Cannot open file " + loop + ".\n1 converted, 1 failed\n");
    EXPECT_TRUE(fs::exists(path("pics/a.adn")));
}

// A preview, an icon or an add-in never replaces a file of the user's own
// (one that does not read as an add-in): the run is refused before any
// work, naming it. An add-in is replaced.
TEST_F(BatchTest, WritesOverAnAddinButNotOverAFileOfTheUsersOwn) {
    const std::string a = picture("a.bmp", 1);
    const struct {
        const char* name;
        const char* own;
        std::vector<std::string> options;
        const char* kept;
    } cases[] = {
        {"preview", "a.png", {"--preview"}, "not a picture Greyport wrote"},
        {"icon", "a.icon.png", {"--icon"}, "not a picture Greyport wrote"},
        {"add-in", "notes.adn", {"-o", "notes.adn"}, "not an add-in"},
    };
    for (const auto& c : cases) {
        test::WriteFile(path(c.own), {'m', 'i', 'n', 'e'});
        std::vector<std::string> args{a};
        for (const std::string& option : c.options) args.push_back(option.ends_with(".adn") ? path(option) : option);
        const CliRun run = RunCli(convert(args));
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.err, "greyport-cli: " + a + " would write over " + path(c.own) + ", which is " + c.kept +
                               ".\nTry 'greyport-cli convert --help' for more information.\n")
            << c.name;
        EXPECT_EQ(test::ReadFile(path(c.own)), (test::Bytes{'m', 'i', 'n', 'e'})) << c.name;
        EXPECT_FALSE(fs::exists(path("a.adn"))) << c.name;
        fs::remove(path(c.own));
    }
    ASSERT_EQ(RunCli(convert({a})).status, 0);
    const CliRun again = RunCli(convert({a}));
    EXPECT_EQ(again.status, 0) << again.err;
}

// The icon's name is four bytes longer than the add-in's and the preview's:
// past the system's 255 bytes for a name it cannot be written, and the job
// leaves neither of the others behind.
TEST_F(BatchTest, AJobThatFailsToWriteOneFileLeavesNoneItMade) {
    const std::string stem = path(std::string(250, 's'));
    test::WriteGradientBmp(stem + ".bmp", 30, 20);
    const CliRun run = RunCli(convert({stem + ".bmp", "--preview", "--icon"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, stem + ".bmp: Cannot write file " + stem + ".icon.png: the name is too long.\n0 converted, 1 failed\n");
    EXPECT_FALSE(fs::exists(stem + ".adn"));
    EXPECT_FALSE(fs::exists(stem + ".png"));
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // paths relative to the test folder, which holds a.bmp, a.gif and pics/
    std::string complaint;          // what standard error must say, paths relative likewise
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BatchRefusalTest : public BatchTest, public ::testing::WithParamInterface<RefusalCase> {};

// Refused before any picture is read: no file appears, none is touched.
TEST_P(BatchRefusalTest, NamesTheClashAndWritesNothing) {
    picture("a.bmp", 1);
    picture("pics/a.bmp", 2);
    picture("pics/b.bmp", 3);
    test::WriteGradientBmp(path("a.gif"), 4, 4);  // not a GIF: any reading of it would fail
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) args.push_back(arg.starts_with("-") ? arg : path(arg));
    std::string complaint = GetParam().complaint;
    for (std::size_t at; (at = complaint.find('@')) != std::string::npos;)
        complaint.replace(at, 1, temp.path().string() + "/");

    const CliRun run = RunCli(convert(args));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "greyport-cli: " + complaint + ".\nTry 'greyport-cli convert --help' for more information.\n");
    std::size_t files = 0;
    for (auto it = fs::recursive_directory_iterator(temp.path()); it != fs::recursive_directory_iterator(); ++it)
        files += it->is_regular_file();
    EXPECT_EQ(files, 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Clashes, BatchRefusalTest,
    ::testing::Values(
        RefusalCase{"TwoTypesOfOnePicture", {"a.bmp", "a.gif"}, "@a.bmp and @a.gif would both write @a.adn"},
        RefusalCase{"OnePictureTwice",
                    {"pics/a.bmp", "pics/../pics/a.bmp"},
                    "@pics/a.bmp and @pics/../pics/a.bmp would both write @pics/../pics/a.adn"},
        RefusalCase{"FolderAndItsPicture",
                    {"pics", "a.bmp", "-o", "out/"},
                    "@pics/a.bmp and @a.bmp would both write @out/a.adn"},
        RefusalCase{
            "AddinOverItsPicture", {"a.bmp", "-o", "a.bmp"}, "-o @a.bmp names a picture; an add-in's name ends in .adn"},
        RefusalCase{"OneFileForAFolder",
                    {"pics", "-o", "one.adn"},
                    "-o @one.adn names one file, but @pics is a folder; give -o a folder ending in / to hold its "
                    "add-ins"}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace greyport
