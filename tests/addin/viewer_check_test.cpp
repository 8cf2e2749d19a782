#include "addin/viewer_check.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "addin/addin_file.h"
#include "addin/addin_images.h"
#include "addin/viewer_code.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The program image of an add-in of a two-level picture: the viewer block
// and both planes, with some bytes of the viewer changed.
Bytes programImage(const std::vector<std::pair<std::size_t, std::uint8_t>>& changes) {
    AddinImages images;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) images.screen().ScanLine(y)[x] = static_cast<std::uint8_t>((x + 2 * y) % 3);
    const Bytes file = AssembleAddin("", "", images.ico(), images.screen());
    Bytes image(file.end() - 7782, file.end());
    for (const auto& [offset, value] : changes) image.at(offset) = value;
    return image;
}

TEST(ViewerCheckTest, TheStandardViewerShowsItsPlanesFor1600CyclesAndEndsCleanly) {
    const ViewerRun run = RunViewer(programImage({}));
    EXPECT_TRUE(run.drawsPlanes);
    EXPECT_TRUE(run.alternates);
    EXPECT_TRUE(run.returnsCleanly);
    EXPECT_EQ(run.cycles, 1600);
    EXPECT_EQ(run.interrupts, 1600L * 306);
    EXPECT_TRUE(run.problems.empty());
}

struct TamperCase {
    const char* name;
    std::vector<std::pair<std::size_t, std::uint8_t>> changes;  // viewer offset, new byte
    bool drawsPlanes;
    bool alternates;
    bool returnsCleanly;
    const char* problem;  // the first problem named
};

void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.name; }

class ViewerTamperTest : public ::testing::TestWithParam<TamperCase> {};

TEST_P(ViewerTamperTest, NamesWhatTheChangedViewerGetsWrong) {
    const TamperCase& c = GetParam();
    const ViewerRun run = RunViewer(programImage(c.changes));
    EXPECT_EQ(run.drawsPlanes, c.drawsPlanes);
    EXPECT_EQ(run.alternates, c.alternates);
    EXPECT_EQ(run.returnsCleanly, c.returnsCleanly);
    ASSERT_FALSE(run.problems.empty());
    EXPECT_EQ(run.problems.front(), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, ViewerTamperTest,
    ::testing::Values(
        // LD HL,0x8246 reads the first plane one byte late.
        TamperCase{"PlanesReadOneByteLate",
                   {{0x209, 0x47}},
                   false,
                   true,
                   true,
                   "the screen banks do not hold the stored planes"},
        // The first wait is 203 interrupts, not 204.
        TamperCase{"FirstPlaneShownTooShort",
                   {{0x22E, 0xCB}},
                   true,
                   false,
                   true,
                   "the planes are not shown 204 and 102 interrupts a cycle, one after the other"},
        // The cycle counter starts at 0x0641.
        TamperCase{
            "OneCycleTooMany", {{0x22B, 0x41}}, true, true, false, "it shows 1601 cycles, more than the 1600 promised"},
        // RET Z at the counter's end becomes a NOP: the cycles never stop.
        TamperCase{
            "NeverEnds", {{0x23E, 0x00}}, true, true, false, "the add-in does not end within 19584000 instructions"},
        // OUT (7),A after the display routine restores nothing: port 7 stays 0xBF.
        TamperCase{"PortSevenLeftChanged",
                   {{0x2A, 0x00}, {0x2B, 0x00}},
                   true,
                   true,
                   false,
                   "ports 3, 4, 7 and 0x22 or the interrupt set-up are not left as found"}),
    [](const auto& row) { return row.param.name; });

// The process's address space now, from /proc/self/statm (in pages).
rlim_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// A program that writes port 0x22 at every other instruction, for ever:
// LD A,1; OUT (0x22),A; JR back to the OUT. Run in a child process allowed
// 64 MB more address space than it has, which a record of its 4 million
// writes does not fit in.
TEST(ViewerCheckTest, AFloodOfPortWritesIsCheckedInBoundedMemory) {
    const pid_t child = fork();
    if (child == 0) {
        const rlim_t limit = addressSpace() + (rlim_t{64} << 20);
        const rlimit room{limit, limit};
        if (setrlimit(RLIMIT_AS, &room) != 0) _exit(2);
        Bytes image = programImage({});
        const Bytes flood = {0x3E, 0x01, 0xD3, 0x22, 0x18, 0xFC};
        std::copy(flood.begin(), flood.end(), image.begin());
        try {
            const ViewerRun run = RunViewer(image, 8'000'000);
            _exit(!run.alternates && run.cycles == 0 &&
                          run.problems.back() == "the add-in does not end within 8000000 instructions"
                      ? 0
                      : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the check died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong findings, 2: no limit set, 3: out of memory";
}

}  // namespace
}  // namespace greyport
