#include "platform/wakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/io_error.h"

namespace greyport {

Wakeup::Wakeup() : counter_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (counter_.get() < 0) ThrowHostError(errno);
}

// The counter only overflows after 2^64 - 1 raises not taken; a write
// interrupted by a signal is tried again.
void Wakeup::Raise() {
    const std::uint64_t one = 1;
    while (::write(counter_.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Wakeup::Clear() {
    std::uint64_t raised = 0;
    while (::read(counter_.get(), &raised, sizeof raised) < 0 && errno == EINTR) {
    }
}

}  // namespace greyport
