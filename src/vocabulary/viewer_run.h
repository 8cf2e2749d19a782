#pragma once

#include <string>
#include <vector>

namespace greyport {

// The display cycles an add-in's viewer promises to show when no key is
// pressed, and the interrupts each one lasts: the first plane for 204, the
// second for 102.
inline constexpr int kPromisedCycles = 1600;
inline constexpr int kFirstPlaneInterrupts = 204;
inline constexpr int kSecondPlaneInterrupts = 102;

// How an add-in's program behaved on the emulated organiser, run from 0x8000
// with no key pressed until it ended the add-in or ran out of its budget.
struct ViewerRun {
    bool drawsPlanes = false;     // bank 0 got the first plane and bank 1 the second, byte for byte
    bool alternates = false;      // every cycle showed bank 0, then bank 1, for 204 and 102 interrupts
    bool returnsCleanly = false;  // it ended the add-in after at most 1600 cycles, everything restored
    int cycles = 0;
    long interrupts = 0;
    std::vector<std::string> problems;  // what was wrong, one phrase each; empty when all holds
};

}  // namespace greyport
