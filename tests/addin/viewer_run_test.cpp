/*
 * Builds an add-in from a four-level test picture, runs its viewer in an emulated organiser and
 * checks what the run did to the screen banks, the ports and the interrupt registers. The fixture
 * does the whole run before each test: it cuts the program image out of the file, runs the machine
 * to its exit and gathers system calls and port writes in one ordered list. The tests then read
 * that list, the image and the organiser's final state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "addin/addin_file.h"
#include "addin/addin_images.h"
#include "addin/emulated_organiser.h"
#include "addin/viewer_check.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

using Event = OrganiserEvent;

// One bit for each of 240 x 120 pixels: 28800 / 8 = 3600 bytes.
constexpr std::size_t kPlaneBytes = 3600;
constexpr int kCyclesShown = 3;

// The program image of an add-in file: behind the zero-ended description,
// the load length (least significant byte first) and the 160 icon bytes.
Bytes programImageOf(const Bytes& file) {
    // at() throws when a marker is not found, so a malformed file fails the test instead of being
    // read past its end.
    std::size_t pos = 23;
    while (file.at(pos) != '\r') ++pos;
    // Steps over the carriage return and the one byte behind it.
    pos += 2;
    while (file.at(pos) != 0) ++pos;
    ++pos;
    // For the bytes 66 1E 00 00 this gives 0x1E66, or 7782.
    const std::size_t length = std::size_t{file.at(pos)} | std::size_t{file.at(pos + 1)} << 8 |
                               std::size_t{file.at(pos + 2)} << 16 | std::size_t{file.at(pos + 3)} << 24;
    const std::size_t start = pos + 4 + 160;
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(start),
                 file.begin() + static_cast<std::ptrdiff_t>(start + length));
}

// A key is still down when the picture appears, and pressed again after a
// few cycles.
bool keyDown(int reads, int cyclesEnded) { return reads < 2 || cyclesEnded >= kCyclesShown; }

// Keeps the order of the run, so front() and back() of the result are the port's first and last
// writes.
std::vector<Event> writesTo(const std::vector<Event>& events, int port) {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.kind == Event::PortWrite && e.what == port) out.push_back(e);
    return out;
}

class ViewerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Different planes, so a swapped or shifted copy shows.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) images.screen().ScanLine(y)[x] = static_cast<std::uint8_t>((x / 3 + y) % 4);
        file = AssembleAddin("view", "Viewer run", images.ico(), images.screen());
        image = programImageOf(file);
        organiser = std::make_unique<EmulatedOrganiser>(image, keyDown,
                                                        [this](const Event& e) { events.push_back(e); });
        // A fatal failure here makes GoogleTest skip the test body, so each test can count on a
        // finished run.
        ASSERT_TRUE(organiser->RunToExit(5'000'000));
    }

    AddinImages images;
    Bytes file;
    Bytes image;
    std::unique_ptr<EmulatedOrganiser> organiser;
    std::vector<Event> events;  // every system call and port write, in order
};

TEST_F(ViewerRunTest, CallsTheSystemFirstAndLastOnly) {
    ASSERT_EQ(image.size(), 7782u);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front().kind, Event::SystemCall);
    EXPECT_EQ(events.front().what, 0x0030);
    EXPECT_EQ(events.back().kind, Event::SystemCall);
    EXPECT_EQ(events.back().what, 0x0042);
    int calls = 0;
    for (const Event& e : events) calls += e.kind == Event::SystemCall;
    EXPECT_EQ(calls, 2);
}

TEST_F(ViewerRunTest, CopiesEachPlaneIntoItsOwnBank) {
    // The viewer's 582 bytes come first, then the two planes: 582 + 2 * 3600 = 7782.
    const auto first = image.begin() + 582;
    EXPECT_TRUE(std::ranges::equal(organiser->bank(0), Bytes(first, first + kPlaneBytes)))
        << "bank 0 does not hold the first plane";
    EXPECT_TRUE(std::ranges::equal(organiser->bank(1), Bytes(first + kPlaneBytes, image.end())))
        << "bank 1 does not hold the second plane";
    const std::vector<Event> port4 = writesTo(events, 4);
    ASSERT_FALSE(port4.empty());
    EXPECT_EQ(port4.front().value, 0x10);
}

TEST_F(ViewerRunTest, ShowsTheFirstBankTwiceAsLongAsTheSecond) {
    const std::vector<Event> flips = writesTo(events, 0x22);
    ASSERT_EQ(flips.size(), 2u * kCyclesShown);
    long cycleStart = 0;  // interrupts are served only in the waits of the cycles
    // Each write ends a wait: the flips are due at 204 and 306 interrupts, then 510 and 612, then
    // 816 and 918.
    for (std::size_t i = 0; i < flips.size(); i += 2) {
        EXPECT_EQ(flips[i].value, 1);
        EXPECT_EQ(flips[i].interrupts - cycleStart, 204) << "cycle " << i / 2;
        EXPECT_EQ(flips[i + 1].value, 0);
        EXPECT_EQ(flips[i + 1].interrupts - flips[i].interrupts, 102) << "cycle " << i / 2;
        cycleStart = flips[i + 1].interrupts;
    }
    // Every interrupt went through the viewer's own handler.
    EXPECT_EQ(writesTo(events, 6).size(), static_cast<std::size_t>(cycleStart));
}

TEST_F(ViewerRunTest, RestoresThePortsAndTheInterruptSetUp) {
    const std::vector<Event> port7 = writesTo(events, 7);
    ASSERT_EQ(port7.size(), 2u);
    EXPECT_EQ(port7[0].value, 0xBF);
    EXPECT_EQ(port7[1].value, EmulatedOrganiser::kInitialPort7);
    // Ports 3 and 4 may be written several times on the way; only the last value must be the
    // initial one.
    EXPECT_EQ(writesTo(events, 3).back().value, EmulatedOrganiser::kInitialPort3);
    EXPECT_EQ(writesTo(events, 4).back().value, EmulatedOrganiser::kInitialPort4);
    EXPECT_EQ(organiser->reg(regI), EmulatedOrganiser::kInitialI);
    EXPECT_EQ(organiser->reg(regIM), 1);
}

}  // namespace
}  // namespace greyport
