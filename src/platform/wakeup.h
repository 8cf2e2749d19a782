#pragma once

#include "platform/descriptor.h"

namespace greyport {

// A counter another thread raises to wake a thread that waits for the
// descriptor to become readable in its event loop: a wake-up that carries no
// data, so whatever it announces is handed over under the caller's own lock.
class Wakeup {
public:
    // IoError when the host has no counter to give.
    Wakeup();

    // The descriptor to watch for reading.
    int handle() const { return counter_.get(); }
    // From any thread: the descriptor becomes readable.
    void Raise();
    // Takes the wake-ups raised so far: the descriptor is no longer
    // readable until the next Raise.
    void Clear();

private:
    Descriptor counter_;
};

}  // namespace greyport
