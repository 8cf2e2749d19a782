#pragma once

#include "platform/descriptor.h"

namespace greyport {

// A wake-up another thread raises for a thread that waits for a descriptor
// to become readable in its event loop: it carries no data, so whatever it
// announces is handed over under the caller's own lock. An eventfd counter
// where the host has one, a pipe elsewhere (chosen when the build is
// configured).
class Wakeup {
public:
    // IoError when the host has no descriptor to give.
    Wakeup();

    // The descriptor to watch for reading.
    int readHandle() const { return read_.get(); }
    // From any thread: the descriptor becomes readable.
    void Raise();
    // Takes the wake-ups raised so far: the descriptor is no longer
    // readable until the next Raise.
    void Clear();

private:
    Wakeup(int read, int write) : read_(read), write_(write) {}
    static Wakeup made();

    Descriptor read_;
    Descriptor write_;  // the pipe's other end; none for a counter, raised through read_
};

}  // namespace greyport
