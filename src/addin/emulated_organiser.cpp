/*
 * Runs a Z80 program image on the z80ex processor, whose callbacks reach this object for memory,
 * ports and system calls. The constructor lays out memory, ports and registers; RunToExit then
 * steps the processor, and within a step the callbacks go through cell, readPort and writePort. An
 * opcode fetch at the system entry leads to noteSystemCall, which sets the exited_ flag that the
 * loop tests after the step. The interrupt count kept by the loop is stamped on each event, so a
 * listener can measure time between events.
 */
#include "addin/emulated_organiser.h"

#include <algorithm>
#include <utility>

namespace greyport {

namespace {

constexpr std::uint16_t kSystemEntry = 0x0010;  // RST 10h
constexpr std::uint16_t kFunctionWord = 0xC000;
constexpr int kKeyPort = 0x10;
constexpr int kShownBankPort = 0x22;
constexpr std::uint8_t kReturn = 0xC9;

EmulatedOrganiser& organiserOf(void* self) { return *static_cast<EmulatedOrganiser*>(self); }

}  // namespace

EmulatedOrganiser::EmulatedOrganiser(std::span<const std::uint8_t> programImage, KeyDown keyDown,
                                     EventSeen eventSeen)
    : keyDown_(std::move(keyDown)), eventSeen_(std::move(eventSeen)) {
    // At most 0x8000 bytes fit above the load address. Image bytes that land in the screen window
    // are copied too, but the program cannot read them, as cell answers from the banks there.
    const std::size_t fits = std::min(programImage.size(), memory_.size() - kLoadAddress);
    std::copy_n(programImage.begin(), fits, memory_.begin() + kLoadAddress);
    // The call is noted while this return instruction is fetched, and the program then goes on
    // after its RST.
    memory_[kSystemEntry] = kReturn;
    ports_[3] = kInitialPort3;
    ports_[4] = kInitialPort4;
    ports_[7] = kInitialPort7;
    cpu_.reset(z80ex_create(
        [](Z80EX_CONTEXT*, Z80EX_WORD address, int m1, void* self) -> Z80EX_BYTE {
            EmulatedOrganiser& organiser = organiserOf(self);
            // Without the m1 test, a program merely reading this address as data would count as a
            // system call.
            if (m1 && address == kSystemEntry) organiser.noteSystemCall();
            return *organiser.cell(address);
        },
        this,
        [](Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* self) {
            *organiserOf(self).cell(address) = value;
        },
        this,
        [](Z80EX_CONTEXT*, Z80EX_WORD port, void* self) -> Z80EX_BYTE {
            // The Z80 puts a register on the upper half of the port address, so just the low byte
            // names the port.
            return organiserOf(self).readPort(port & 0xFF);
        },
        this,
        [](Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* self) {
            organiserOf(self).writePort(port & 0xFF, value);
        },
        this,
        // The interrupting device puts 0xFF on the bus.
        [](Z80EX_CONTEXT*, void*) -> Z80EX_BYTE { return 0xFF; }, this));
    z80ex_set_reg(cpu_.get(), regPC, kLoadAddress);
    z80ex_set_reg(cpu_.get(), regI, kInitialI);
    z80ex_set_reg(cpu_.get(), regIM, 1);
}

bool EmulatedOrganiser::RunToExit(long maxSteps) {
    // A program that halts with interrupts disabled has none accepted, so it uses up maxSteps and
    // the result is false.
    for (long steps = 0; steps < maxSteps; ++steps) {
        z80ex_step(cpu_.get());
        if (exited_) return true;
        // The display's interrupt comes while the processor waits for it.
        if (z80ex_doing_halt(cpu_.get()) && z80ex_int(cpu_.get()) > 0) ++interrupts_;
    }
    return false;
}

std::uint8_t* EmulatedOrganiser::cell(std::uint16_t address) {
    // The window ends before 0xAE10 (0xA000 + 3600). Bit 0 of port 3 picks the bank, so the
    // initial 0x5A selects bank 0.
    if (address >= kScreenWindow && address < kScreenWindow + kBankBytes)
        return &banks_[ports_[3] & 1u][address - kScreenWindow];
    return &memory_[address];
}

void EmulatedOrganiser::noteSystemCall() {
    // The word is stored low byte first: 0x42 then 0x00 is 0x0042, the call that ends the add-in.
    const int function = memory_[kFunctionWord] | memory_[kFunctionWord + 1] << 8;
    if (eventSeen_) eventSeen_({OrganiserEvent::SystemCall, function, 0, interrupts_});
    exited_ = function == kEndAddin;
}

std::uint8_t EmulatedOrganiser::readPort(int port) {
    if (port != kKeyPort) return ports_[static_cast<std::size_t>(port)];
    // The count rises after the question, so the first read is told of 0 earlier ones.
    const bool down = keyDown_ && keyDown_(keyReads_, cyclesEnded_);
    ++keyReads_;
    return down ? 0x01 : 0x00;
}

void EmulatedOrganiser::writePort(int port, std::uint8_t value) {
    ports_[static_cast<std::size_t>(port)] = value;
    if (eventSeen_) eventSeen_({OrganiserEvent::PortWrite, port, value, interrupts_});
    if (port == kShownBankPort && value == 0) ++cyclesEnded_;
}

}  // namespace greyport
