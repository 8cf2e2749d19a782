#include "platform/wakeup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#if GREYPORT_WAKEUP_EVENTFD
#include <sys/eventfd.h>
#endif

#include "platform/io_error.h"

namespace greyport {

namespace {

// A write or read interrupted by a signal is tried again.
template <class Call>
long uninterrupted(Call&& call) {
    long result = 0;
    while ((result = call()) < 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace

Wakeup::Wakeup() : Wakeup(made()) {}

#if GREYPORT_WAKEUP_EVENTFD

// One counter, read and written: it only overflows after 2^64 - 1 raises
// not taken.
Wakeup Wakeup::made() {
    const int counter = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (counter < 0) ThrowHostError(errno);
    return {counter, -1};
}

void Wakeup::Raise() {
    const std::uint64_t one = 1;
    uninterrupted([&] { return ::write(read_.get(), &one, sizeof one); });
}

void Wakeup::Clear() {
    std::uint64_t raised = 0;
    uninterrupted([&] { return ::read(read_.get(), &raised, sizeof raised); });
}

#else

// A pipe whose ends never wait: a raise finding it full leaves it readable,
// which is all a raise asks.
Wakeup Wakeup::made() {
    int ends[2];
    if (::pipe(ends) != 0) ThrowHostError(errno);
    Wakeup made(ends[0], ends[1]);
    for (const int end : ends)
        if (::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK) != 0 ||
            ::fcntl(end, F_SETFD, FD_CLOEXEC) != 0)
            ThrowHostError(errno);
    return made;
}

void Wakeup::Raise() {
    const char one = 1;
    uninterrupted([&] { return ::write(write_.get(), &one, sizeof one); });
}

void Wakeup::Clear() {
    char raised[64];
    while (uninterrupted([&] { return ::read(read_.get(), raised, sizeof raised); }) > 0) {
    }
}

#endif

}  // namespace greyport
