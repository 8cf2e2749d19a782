#pragma once

#include <unistd.h>

#include <utility>

namespace greyport {

// A descriptor of the host's, closed when this is destroyed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    int get() const { return fd_; }
    // Hands the descriptor to a caller that closes it and wants to see how.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace greyport
