#include <z80ex.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "addin/addin_file.h"
#include "addin/addin_images.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kLoadAddress = 0x8000;
constexpr std::uint16_t kSystemEntry = 0x0010;  // RST 10h
constexpr std::uint16_t kFunctionWord = 0xC000;
constexpr std::uint16_t kScreenWindow = 0xA000;
constexpr std::size_t kPlaneBytes = 3600;
constexpr int kCyclesShown = 3;

// The program image of an add-in file: behind the zero-ended description,
// the load length (least significant byte first) and the 160 icon bytes.
Bytes programImageOf(const Bytes& file) {
    std::size_t pos = 23;
    while (file.at(pos) != '\r') ++pos;
    pos += 2;
    while (file.at(pos) != 0) ++pos;
    ++pos;
    const std::size_t length = std::size_t{file.at(pos)} | std::size_t{file.at(pos + 1)} << 8 |
                               std::size_t{file.at(pos + 2)} << 16 | std::size_t{file.at(pos + 3)} << 24;
    const std::size_t start = pos + 4 + 160;
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(start),
                 file.begin() + static_cast<std::ptrdiff_t>(start + length));
}

struct Event {
    enum Kind { SystemCall, PortWrite } kind;
    int what;        // the function number, or the port
    int value;       // the value written to the port
    int interrupts;  // interrupts served before it
};

// Just enough of the organiser to run a viewer: 64 KiB of memory whose
// screen window shows one of two banks as port 3 selects, the ports the
// viewer reads, an interrupt source, and the system entry at RST 10h.
class Organiser {
public:
    explicit Organiser(const Bytes& image) {
        std::copy(image.begin(), image.end(), memory_.begin() + kLoadAddress);
        memory_[kSystemEntry] = 0xC9;  // RET: the system call returns at once
        ports_[3] = 0x5A;
        ports_[4] = 0x3C;
        ports_[7] = 0x77;
        cpu_.reset(z80ex_create(readMemory, this, writeMemory, this, readPort, this, writePort, this, interruptByte,
                                this));
        z80ex_set_reg(cpu_.get(), regPC, kLoadAddress);
        z80ex_set_reg(cpu_.get(), regI, kInitialI);
        z80ex_set_reg(cpu_.get(), regIM, 1);
    }

    // Runs until the viewer asks the system to end the add-in; false if it
    // never does.
    bool RunToExit() {
        for (long steps = 0; steps < 5'000'000; ++steps) {
            z80ex_step(cpu_.get());
            if (exited_) return true;
            if (z80ex_doing_halt(cpu_.get()) && z80ex_int(cpu_.get()) > 0) ++interrupts_;
        }
        return false;
    }

    static constexpr std::uint8_t kInitialI = 0x3F;
    const std::vector<Event>& events() const { return events_; }
    Bytes bank(int n) const {
        const auto& b = banks_[static_cast<std::size_t>(n)];
        return Bytes(b.begin(), b.end());
    }
    int reg(Z80_REG_T r) { return z80ex_get_reg(cpu_.get(), r); }

private:
    std::uint8_t* cell(std::uint16_t addr) {
        if (addr >= kScreenWindow && addr < kScreenWindow + kPlaneBytes) return &banks_[ports_[3] & 1][addr - kScreenWindow];
        return &memory_[addr];
    }

    static Z80EX_BYTE readMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, int m1, void* self) {
        auto& o = *static_cast<Organiser*>(self);
        if (m1 && addr == kSystemEntry) {
            const int function = o.memory_[kFunctionWord] | o.memory_[kFunctionWord + 1] << 8;
            o.events_.push_back({Event::SystemCall, function, 0, o.interrupts_});
            o.exited_ = function == 0x0042;
        }
        return *o.cell(addr);
    }
    static void writeMemory(Z80EX_CONTEXT*, Z80EX_WORD addr, Z80EX_BYTE value, void* self) {
        *static_cast<Organiser*>(self)->cell(addr) = value;
    }
    static Z80EX_BYTE readPort(Z80EX_CONTEXT*, Z80EX_WORD port, void* self) {
        auto& o = *static_cast<Organiser*>(self);
        if ((port & 0xFF) != 0x10) return o.ports_[port & 0xFF];
        // A key is still down when the picture appears, and pressed again
        // after a few cycles.
        ++o.keyReads_;
        const bool keyDown = o.keyReads_ <= 2 || o.cyclesEnded() >= kCyclesShown;
        return keyDown ? 0x01 : 0x00;
    }
    static void writePort(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* self) {
        auto& o = *static_cast<Organiser*>(self);
        o.ports_[port & 0xFF] = value;
        o.events_.push_back({Event::PortWrite, port & 0xFF, value, o.interrupts_});
    }
    static Z80EX_BYTE interruptByte(Z80EX_CONTEXT*, void*) { return 0xFF; }

    int cyclesEnded() const {
        int n = 0;
        for (const Event& e : events_) n += e.kind == Event::PortWrite && e.what == 0x22 && e.value == 0;
        return n;
    }

    std::array<std::uint8_t, 0x10000> memory_{};
    std::array<std::array<std::uint8_t, kPlaneBytes>, 2> banks_{};
    std::array<std::uint8_t, 256> ports_{};
    std::unique_ptr<Z80EX_CONTEXT, decltype(&z80ex_destroy)> cpu_{nullptr, &z80ex_destroy};
    std::vector<Event> events_;
    int interrupts_ = 0;
    int keyReads_ = 0;
    bool exited_ = false;
};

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
        organiser = std::make_unique<Organiser>(image);
        ASSERT_TRUE(organiser->RunToExit());
    }

    AddinImages images;
    Bytes file;
    Bytes image;
    std::unique_ptr<Organiser> organiser;
};

TEST_F(ViewerRunTest, CallsTheSystemFirstAndLastOnly) {
    const std::vector<Event>& events = organiser->events();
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
    const auto first = image.begin() + 582;
    EXPECT_TRUE(organiser->bank(0) == Bytes(first, first + kPlaneBytes)) << "bank 0 does not hold the first plane";
    EXPECT_TRUE(organiser->bank(1) == Bytes(first + kPlaneBytes, image.end())) << "bank 1 does not hold the second plane";
    const std::vector<Event> port4 = writesTo(organiser->events(), 4);
    ASSERT_FALSE(port4.empty());
    EXPECT_EQ(port4.front().value, 0x10);
}

TEST_F(ViewerRunTest, ShowsTheFirstBankTwiceAsLongAsTheSecond) {
    const std::vector<Event> flips = writesTo(organiser->events(), 0x22);
    ASSERT_EQ(flips.size(), 2u * kCyclesShown);
    int cycleStart = 0;  // interrupts are served only in the waits of the cycles
    for (std::size_t i = 0; i < flips.size(); i += 2) {
        EXPECT_EQ(flips[i].value, 1);
        EXPECT_EQ(flips[i].interrupts - cycleStart, 204) << "cycle " << i / 2;
        EXPECT_EQ(flips[i + 1].value, 0);
        EXPECT_EQ(flips[i + 1].interrupts - flips[i].interrupts, 102) << "cycle " << i / 2;
        cycleStart = flips[i + 1].interrupts;
    }
    // Every interrupt went through the viewer's own handler.
    EXPECT_EQ(writesTo(organiser->events(), 6).size(), static_cast<std::size_t>(cycleStart));
}

TEST_F(ViewerRunTest, RestoresThePortsAndTheInterruptSetUp) {
    const std::vector<Event>& events = organiser->events();
    const std::vector<Event> port7 = writesTo(events, 7);
    ASSERT_EQ(port7.size(), 2u);
    EXPECT_EQ(port7[0].value, 0xBF);
    EXPECT_EQ(port7[1].value, 0x77);
    EXPECT_EQ(writesTo(events, 3).back().value, 0x5A);
    EXPECT_EQ(writesTo(events, 4).back().value, 0x3C);
    EXPECT_EQ(organiser->reg(regI), Organiser::kInitialI);
    EXPECT_EQ(organiser->reg(regIM), 1);
}

}  // namespace
}  // namespace greyport
