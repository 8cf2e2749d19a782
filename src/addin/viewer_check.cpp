#include "addin/viewer_check.h"

#include <algorithm>

#include "addin/emulated_organiser.h"

namespace greyport {

namespace {

constexpr std::size_t kPlaneBytes = EmulatedOrganiser::kBankBytes;
constexpr int kShownBankPort = 0x22;

bool drawsPlanes(const EmulatedOrganiser& organiser, std::span<const std::uint8_t> image) {
    if (image.size() < 2 * kPlaneBytes) return false;
    const std::span<const std::uint8_t> first = image.subspan(image.size() - 2 * kPlaneBytes, kPlaneBytes);
    const std::span<const std::uint8_t> second = image.subspan(image.size() - kPlaneBytes);
    return std::ranges::equal(organiser.bank(0), first) && std::ranges::equal(organiser.bank(1), second);
}

std::vector<OrganiserEvent> writesTo(const EmulatedOrganiser& organiser, int port) {
    std::vector<OrganiserEvent> writes;
    for (const OrganiserEvent& e : organiser.events())
        if (e.kind == OrganiserEvent::PortWrite && e.what == port) writes.push_back(e);
    return writes;
}

// Port 0x22 set to 1 after 204 interrupts of bank 0, back to 0 after 102 of
// bank 1, cycle after cycle; interrupts are served only in these waits. A
// cycle cut short by the end of the budget is not held against it.
bool alternates(const EmulatedOrganiser& organiser) {
    const std::vector<OrganiserEvent> flips = writesTo(organiser, kShownBankPort);
    if (flips.size() < 2) return false;
    long cycleStart = 0;
    for (std::size_t i = 0; i + 1 < flips.size(); i += 2) {
        if (flips[i].value != 1 || flips[i].interrupts - cycleStart != kFirstPlaneInterrupts) return false;
        if (flips[i + 1].value != 0 || flips[i + 1].interrupts - flips[i].interrupts != kSecondPlaneInterrupts)
            return false;
        cycleStart = flips[i + 1].interrupts;
    }
    return true;
}

int lastWriteTo(const EmulatedOrganiser& organiser, int port, int otherwise) {
    const std::vector<OrganiserEvent> writes = writesTo(organiser, port);
    return writes.empty() ? otherwise : writes.back().value;
}

// Ports 3, 4 and 7 and the interrupt set-up as the system left them, and
// the bank on view back at 0.
bool restores(const EmulatedOrganiser& organiser) {
    return lastWriteTo(organiser, kShownBankPort, 0) == 0 &&
           lastWriteTo(organiser, 3, EmulatedOrganiser::kInitialPort3) == EmulatedOrganiser::kInitialPort3 &&
           lastWriteTo(organiser, 4, EmulatedOrganiser::kInitialPort4) == EmulatedOrganiser::kInitialPort4 &&
           lastWriteTo(organiser, 7, EmulatedOrganiser::kInitialPort7) == EmulatedOrganiser::kInitialPort7 &&
           organiser.reg(regI) == EmulatedOrganiser::kInitialI && organiser.reg(regIM) == 1;
}

}  // namespace

ViewerRun RunViewer(std::span<const std::uint8_t> programImage, long stepBudget) {
    EmulatedOrganiser organiser(programImage);
    const bool ended = organiser.RunToExit(stepBudget);
    ViewerRun run;
    run.cycles = organiser.cyclesEnded();
    run.interrupts = organiser.interrupts();
    run.drawsPlanes = drawsPlanes(organiser, programImage);
    run.alternates = alternates(organiser);
    run.returnsCleanly = ended && run.cycles <= kPromisedCycles && restores(organiser);

    if (!run.drawsPlanes) run.problems.push_back("the screen banks do not hold the stored planes");
    if (!run.alternates)
        run.problems.push_back("the planes are not shown 204 and 102 interrupts a cycle, one after the other");
    if (!ended)
        run.problems.push_back("the add-in does not end within " + std::to_string(stepBudget) + " instructions");
    else if (run.cycles > kPromisedCycles)
        run.problems.push_back("it shows " + std::to_string(run.cycles) + " cycles, more than the " +
                               std::to_string(kPromisedCycles) + " promised");
    else if (!restores(organiser))
        run.problems.push_back("ports 3, 4, 7 and 0x22 or the interrupt set-up are not left as found");
    return run;
}

}  // namespace greyport
