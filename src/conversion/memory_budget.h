#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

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

    private:
        friend class MemoryBudget;
        Share(MemoryBudget* budget, std::int64_t bytes) : budget_(budget), bytes_(bytes) {}
        MemoryBudget* budget_ = nullptr;
        std::int64_t bytes_ = 0;
    };

    // Waits until bytes fit beside the shares held (or, for more than the
    // whole budget, until none is held) and every earlier request is served.
    Share Take(std::int64_t bytes);

    // How many requests wait now, for a watcher (and the tests).
    std::size_t Waiting() const;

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

// The share a picture of width x height takes: its 8-bit rows padded to 4
// bytes, and as much again for the copy a turn makes.
std::int64_t PictureShare(int width, int height);

}  // namespace greyport
