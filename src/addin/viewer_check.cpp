#include "addin/viewer_check.h"

#include <algorithm>
#include <optional>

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

// Port 0x22 set to 1 after 204 interrupts of bank 0, back to 0 after 102 of
// bank 1, cycle after cycle; interrupts are served only in these waits. A
// cycle cut short by the end of the budget is not held against it. Checked
// as the writes come, keeping only the cycle under way.
class Alternation {
public:
    void see(const OrganiserEvent& e) {
        if (e.kind != OrganiserEvent::PortWrite || e.what != kShownBankPort) return;
        ++flips_;
        if (!firstOfCycle_) {
            firstOfCycle_ = e;
            return;
        }
        holds_ = holds_ && firstOfCycle_->value == 1 &&
                 firstOfCycle_->interrupts - cycleStart_ == kFirstPlaneInterrupts && e.value == 0 &&
                 e.interrupts - firstOfCycle_->interrupts == kSecondPlaneInterrupts;
        cycleStart_ = e.interrupts;
        firstOfCycle_.reset();
    }
    bool holds() const { return flips_ >= 2 && holds_; }

private:
    long flips_ = 0;
    bool holds_ = true;
    long cycleStart_ = 0;
    std::optional<OrganiserEvent> firstOfCycle_;
};

// Ports 3, 4 and 7 and the interrupt set-up as the system left them, and
// the bank on view back at 0.
bool restores(const EmulatedOrganiser& organiser) {
    return organiser.port(kShownBankPort) == 0 && organiser.port(3) == EmulatedOrganiser::kInitialPort3 &&
           organiser.port(4) == EmulatedOrganiser::kInitialPort4 &&
           organiser.port(7) == EmulatedOrganiser::kInitialPort7 &&
           organiser.reg(regI) == EmulatedOrganiser::kInitialI && organiser.reg(regIM) == 1;
}

}  // namespace

ViewerRun RunViewer(std::span<const std::uint8_t> programImage, long stepBudget) {
    Alternation alternation;
    EmulatedOrganiser organiser(programImage, {}, [&alternation](const OrganiserEvent& e) { alternation.see(e); });
    const bool ended = organiser.RunToExit(stepBudget);
    ViewerRun run;
    run.cycles = organiser.cyclesEnded();
    run.interrupts = organiser.interrupts();
    run.drawsPlanes = drawsPlanes(organiser, programImage);
    run.alternates = alternation.holds();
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
