#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "vocabulary/picture_memory.h"

namespace greyport {

// The memory that pictures converted side by side share. A conversion
// takes its picture's share once the picture's size is known and before
// its pixels are allocated, and waits there while the pictures in hand
// would take the batch past the budget. Shares are granted in the order
// they were asked for, so a large picture is not passed over for ever by
// small ones; one larger than the whole budget waits until nothing else is
// held and then runs alone. A conversion holds one share at a time and asks
// for it while holding nothing else, so no two wait on each other.
class MemoryBudget {
public:
    explicit MemoryBudget(std::int64_t bytes) : total_(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Bytes held until it is dropped or reset.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share() { reset(); }
        void reset();
        std::int64_t bytes() const { return bytes_; }

    private:
        friend class MemoryBudget;
        Share(MemoryBudget* budget, std::int64_t bytes) : budget_(budget), bytes_(bytes) {}
        MemoryBudget* budget_ = nullptr;
        std::int64_t bytes_ = 0;
    };

    // Waits until bytes fit beside the shares held (or, for more than the
    // whole budget, until none is held) and every earlier request is served.
    Share Take(std::int64_t bytes);

    // Makes share (held, or empty) hold bytes if it can without waiting:
    // at once when it holds as much already (giving back the rest), or when
    // the more fits and no request waits. False leaves it as it was; its
    // holder should then let go of it, and of the memory it stands for,
    // before it Takes, so that nothing waiting holds anything.
    bool TryGrow(Share& share, std::int64_t bytes);

    // How many requests wait now, and the bytes the shares hold, for a
    // watcher (and the tests).
    std::size_t Waiting() const;
    std::int64_t Held() const;

private:
    void give(std::int64_t bytes);

    const std::int64_t total_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t held_ = 0;
    std::uint64_t nextTicket_ = 0;  // handed to the next request
    std::uint64_t serving_ = 0;     // the request whose turn it is
};

// The budget of a batch: the largest picture the import takes with one
// turned copy of it beside (an edit's), so that at most one picture of that
// size is in hand at a time while ordinary photos convert side by side.
std::int64_t BatchMemoryBudget();

// The share a picture takes: the most it holds at once. While it is drawn,
// its 8-bit rows padded to 4 bytes, the file's bytes and the decoder's
// buffers; after, when it is turned (turned: by an edit, or upright by its
// orientation), the rows and the turned copy beside them.
std::int64_t PictureShare(const PictureMemory& memory, bool turned);

}  // namespace greyport
