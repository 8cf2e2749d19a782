#pragma once

#include <z80ex.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace greyport {

// Something an add-in's program did that the organiser would notice.
struct OrganiserEvent {
    enum Kind { SystemCall, PortWrite } kind;
    int what;         // the function number, or the port
    int value;        // the value written to the port
    long interrupts;  // interrupts served before it
};

// Just enough of the organiser to run an add-in's program: 64 KiB of memory
// with the program image at 0x8000, a screen window at 0xA000 that shows one
// of two banks as port 3 selects, the ports a viewer reads (with the values
// the system leaves there), an interrupt whenever the processor halts, and
// the system entry at RST 10h, which answers every call at once and notes
// the function number from the word at 0xC000.
class EmulatedOrganiser {
public:
    // Whether a key is down at the given read of port 0x10, told how many
    // times the port was read before and how many display cycles (port 0x22
    // set back to 0) have ended.
    using KeyDown = std::function<bool(int reads, int cyclesEnded)>;
    // Told of each system call and port write as it happens. The organiser
    // keeps no record of them: a program that writes a port at every
    // instruction would otherwise cost memory without bound.
    using EventSeen = std::function<void(const OrganiserEvent&)>;

    static constexpr std::uint16_t kLoadAddress = 0x8000;
    static constexpr std::uint16_t kScreenWindow = 0xA000;
    static constexpr std::size_t kBankBytes = 3600;
    static constexpr std::uint8_t kInitialI = 0x3F;
    static constexpr std::uint8_t kInitialPort3 = 0x5A;
    static constexpr std::uint8_t kInitialPort4 = 0x3C;
    static constexpr std::uint8_t kInitialPort7 = 0x77;
    static constexpr int kEndAddin = 0x0042;

    // The image is cut where it would run past the top of memory. Without
    // keyDown no key is ever pressed.
    explicit EmulatedOrganiser(std::span<const std::uint8_t> programImage, KeyDown keyDown = {},
                               EventSeen eventSeen = {});
    // The processor's callbacks hold this organiser's address.
    EmulatedOrganiser(const EmulatedOrganiser&) = delete;
    EmulatedOrganiser& operator=(const EmulatedOrganiser&) = delete;

    // Runs until the program asks the system to end the add-in, and says
    // whether it did so within maxSteps instructions.
    bool RunToExit(long maxSteps);

    // The value last written to a port, or the one the system left there.
    std::uint8_t port(int n) const { return ports_[static_cast<std::size_t>(n & 0xFF)]; }
    std::span<const std::uint8_t> bank(int n) const { return banks_[static_cast<std::size_t>(n & 1)]; }
    int cyclesEnded() const { return cyclesEnded_; }
    long interrupts() const { return interrupts_; }
    int reg(Z80_REG_T r) const { return z80ex_get_reg(cpu_.get(), r); }

private:
    std::uint8_t* cell(std::uint16_t address);
    void noteSystemCall();
    std::uint8_t readPort(int port);
    void writePort(int port, std::uint8_t value);

    std::array<std::uint8_t, 0x10000> memory_{};
    std::array<std::array<std::uint8_t, kBankBytes>, 2> banks_{};
    std::array<std::uint8_t, 256> ports_{};
    std::unique_ptr<Z80EX_CONTEXT, decltype(&z80ex_destroy)> cpu_{nullptr, &z80ex_destroy};
    KeyDown keyDown_;
    EventSeen eventSeen_;
    long interrupts_ = 0;
    int keyReads_ = 0;
    int cyclesEnded_ = 0;
    bool exited_ = false;
};

}  // namespace greyport
