// Built under ThreadSanitizer only: a program started by RunProgram must
// leave the race detector watching this thread. The test makes a race on
// purpose after such a child, between this thread and another, and passes
// only when the detector reports it (tests/ui/CMakeLists.txt): a helper that
// started its children in this process's memory would leave the detector
// blind to this thread, and the race would pass unseen.
#include <atomic>
#include <cstdio>
#include <thread>

#include "run_program.h"

namespace {

int shared = 0;
// Relaxed: the flag orders nothing for the detector, only the timing.
std::atomic<bool> written{false};

}  // namespace

int main() {
    if (greyport::test::RunProgram("/bin/true", {}).status != 0) return 1;
    std::thread other([] {
        shared = 1;
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed)) std::this_thread::yield();
    shared = 2;
    other.join();
    std::printf("%d\n", shared);
    return 0;
}
