#include "platform/interrupt_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

namespace greyport {

namespace {

// The signal handler may only touch memory that is there already and
// lock-free atomics, so the list is a fixed table of slots, each claimed
// by an atomic state.
enum SlotState : int { kFree, kFilling, kListed, kRemoving };

struct Slot {
    std::atomic<int> state{kFree};
    int folder = -1;
    std::array<char, NAME_MAX + 1> name{};
};

constexpr std::size_t kSlots = 1024;
std::array<Slot, kSlots> slots;

constexpr std::array<int, 3> kInterrupts = {SIGINT, SIGTERM, SIGHUP};

void removeListedAndEnd(int signal) {
    // Claimed before the name is read, so a save that finishes meanwhile
    // cannot hand the slot to another name half-way through.
    for (Slot& slot : slots) {
        int listed = kListed;
        if (slot.state.compare_exchange_strong(listed, kRemoving)) unlinkat(slot.folder, slot.name.data(), 0);
    }
    // The handler was reset on entry (SA_RESETHAND): the signal, pending
    // until the handler returns, then ends the process with its own status.
    raise(signal);
}

int claimSlot(int folder, const std::string& name) {
    if (name.size() > NAME_MAX) return -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int free = kFree;
        if (!slots[i].state.compare_exchange_strong(free, kFilling)) continue;
        slots[i].folder = folder;
        std::memcpy(slots[i].name.data(), name.c_str(), name.size() + 1);
        slots[i].state.store(kListed);
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void RemoveTemporariesOnInterrupt() {
    static_assert(std::atomic<int>::is_always_lock_free);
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

ListedTemporary::ListedTemporary(int folder, const std::string& name) : slot_(claimSlot(folder, name)) {}

ListedTemporary::ListedTemporary(ListedTemporary&& other) noexcept : slot_(std::exchange(other.slot_, -1)) {}

ListedTemporary::~ListedTemporary() {
    if (slot_ < 0) return;
    // A slot the handler has claimed stays its own: the process is ending.
    int listed = kListed;
    slots[static_cast<std::size_t>(slot_)].state.compare_exchange_strong(listed, kFree);
}

}  // namespace greyport
