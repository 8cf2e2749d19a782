#include "platform/interrupt_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace greyport {

namespace {

// The signal handler may only touch memory that is there already and
// lock-free atomics, so the list is a fixed table of slots, each claimed
// by an atomic state. A slot is Filling while its file is being made.
enum SlotState : int { kFree, kFilling, kListed, kRemoving };

struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    std::array<char, NAME_MAX + 1> name{};
};

constexpr std::size_t kSlots = 1024;
std::array<Slot, kSlots> slots;

// Set by the handler before it looks at any slot, and looked at by a thread
// after it has claimed its slot: either the thread sees it and makes no
// file, or the handler sees the slot Filling and waits for the file.
std::atomic<bool> removing{false};

constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};

void removeListedAndEnd(int signal) {
    removing.store(true);
    for (Slot& slot : slots) {
        while (slot.state.load() == kFilling) sched_yield();
        // Claimed before the name is read, so a save that finishes meanwhile
        // cannot hand the slot to another name half-way through.
        int listed = kListed;
        if (slot.state.compare_exchange_strong(listed, kRemoving)) unlinkat(slot.folder, slot.name.data(), 0);
    }
    // The handler was reset on entry (SA_RESETHAND): the signal, pending
    // until the handler returns, then ends the process with its own status.
    raise(signal);
}

// Holds the interrupts off this thread while it lives, so that the handler
// never runs on a thread whose slot is Filling (it would wait for itself).
class InterruptsHeld {
public:
    InterruptsHeld() {
        sigset_t interrupts;
        sigemptyset(&interrupts);
        for (const int signal : kInterrupts) sigaddset(&interrupts, signal);
        pthread_sigmask(SIG_BLOCK, &interrupts, &previous_);
    }
    ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t previous_{};
};

// The process is ending: the thread makes nothing more and waits for it.
[[noreturn]] void waitForTheEnd() {
    for (;;) pause();
}

bool holdingForTests() {
    static const bool asked = std::getenv("GREYPORT_HOLD_TEMPORARIES") != nullptr;
    return asked;
}

bool anyListed() {
    for (const Slot& slot : slots)
        if (slot.state.load() == kListed) return true;
    return false;
}

// The tests of an interrupt between two temporary files stop the process
// where the second is asked for, once the first is there, and send it the
// signal; the thread goes on only once the removal has started, the moment
// after which no file may be made.
void stopBeforeNextWhenTestsAsk() {
    static std::atomic<int> asked{0};
    if (!holdingForTests() || asked.fetch_add(1) != 1) return;
    while (!anyListed()) sched_yield();
    raise(SIGSTOP);
    while (!removing.load()) sched_yield();
}

int claimSlot(int folder, const std::string& name) {
    if (name.size() > NAME_MAX) return -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int free = kFree;
        if (!slots[i].state.compare_exchange_strong(free, kFilling)) continue;
        slots[i].folder = folder;
        std::memcpy(slots[i].name.data(), name.c_str(), name.size() + 1);
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void RemoveTemporariesOnInterrupt() {
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
    for (const int signal : kInterrupts) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeListedAndEnd;
        action.sa_flags = static_cast<int>(SA_RESETHAND);
        sigemptyset(&action.sa_mask);
        // One removal at a time: the other signals wait for the first.
        for (const int other : kInterrupts) sigaddset(&action.sa_mask, other);
        sigaction(signal, &action, nullptr);
    }
}

void HoldCompleteTemporaryWhenTestsAsk() {
    if (holdingForTests()) waitForTheEnd();
}

ListedTemporary::ListedTemporary(int folder, const std::string& name, const std::function<int()>& make) {
    const InterruptsHeld held;
    stopBeforeNextWhenTestsAsk();
    slot_ = claimSlot(folder, name);
    if (removing.load()) {
        if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
        waitForTheEnd();
    }
    descriptor_ = make();
    const int error = errno;
    if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(descriptor_ >= 0 ? kListed : kFree);
    if (descriptor_ < 0) slot_ = -1;
    errno = error;
}

ListedTemporary::ListedTemporary(ListedTemporary&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)), descriptor_(std::exchange(other.descriptor_, -1)) {}

ListedTemporary::~ListedTemporary() {
    if (slot_ < 0) return;
    // A slot the handler has claimed stays its own: the process is ending.
    int listed = kListed;
    slots[static_cast<std::size_t>(slot_)].state.compare_exchange_strong(listed, kFree);
}

}  // namespace greyport
