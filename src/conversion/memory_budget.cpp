/*
 * Rations a fixed number of bytes among threads. Take blocks until the caller's turn and room have
 * come, and the Share it returns hands the bytes back through reset. Turns go by ticket, so small
 * requests cannot keep overtaking a large one.
 */
#include "conversion/memory_budget.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "vocabulary/picture_size.h"

namespace greyport {

// The source is left without a budget, so the same bytes are not given back twice.
MemoryBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        reset();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void MemoryBudget::Share::reset() {
    if (budget_) budget_->give(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

MemoryBudget::Share MemoryBudget::Take(std::int64_t bytes) {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    changed_.wait(lock, [&] {
        // A request above the whole total is let in once nothing is held; otherwise it would wait
        // forever.
        const bool fits = bytes <= total_ - held_ || held_ == 0;
        return ticket == serving_ && fits;
    });
    held_ += bytes;
    ++serving_;
    // The next in line may fit beside this one.
    changed_.notify_all();
    return Share(this, bytes);
}

bool MemoryBudget::TryGrow(Share& share, std::int64_t bytes) {
    if (share.budget_ != nullptr && share.budget_ != this) throw std::logic_error("a share of another budget");
    const std::int64_t more = bytes - share.bytes_;
    if (more < 0) {
        give(-more);
    } else {
        const std::scoped_lock lock(mutex_);
        // Growth never waits, as the caller may hold the very bytes others wait for. It also
        // yields to anyone queued, and a refusal leaves the share unchanged.
        if (more > 0 && (nextTicket_ != serving_ || more > total_ - held_)) return false;
        held_ += more;
    }
    share.budget_ = this;
    share.bytes_ = bytes;
    return true;
}

std::size_t MemoryBudget::Waiting() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<std::size_t>(nextTicket_ - serving_);
}

std::int64_t MemoryBudget::Held() const {
    const std::scoped_lock lock(mutex_);
    return held_;
}

void MemoryBudget::give(std::int64_t bytes) {
    {
        const std::scoped_lock lock(mutex_);
        held_ -= bytes;
    }
    changed_.notify_all();
}

std::int64_t BatchMemoryBudget() { return 2 * kMaxPictureBytes; }

std::int64_t PictureShare(const PictureMemory& memory, bool turned) {
    // Rows are padded to a multiple of 4: width 5 takes 8 bytes. Widening first keeps the product
    // out of int.
    const std::int64_t rows = (std::int64_t{memory.width} + 3) / 4 * 4 * memory.height;
    const std::int64_t turnedRows = (std::int64_t{memory.height} + 3) / 4 * 4 * memory.width;
    const std::int64_t drawing = rows + memory.fileBytes + memory.decoderBytes;
    return std::max(drawing, turned ? rows + turnedRows : rows);
}

}  // namespace greyport
