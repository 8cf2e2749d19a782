#include "conversion/memory_budget.h"

#include <utility>

#include "vocabulary/picture_size.h"

namespace greyport {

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
        const bool fits = bytes <= total_ - held_ || held_ == 0;
        return ticket == serving_ && fits;
    });
    held_ += bytes;
    ++serving_;
    // The next in line may fit beside this one.
    changed_.notify_all();
    return Share(this, bytes);
}

std::size_t MemoryBudget::Waiting() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<std::size_t>(nextTicket_ - serving_);
}

void MemoryBudget::give(std::int64_t bytes) {
    {
        const std::scoped_lock lock(mutex_);
        held_ -= bytes;
    }
    changed_.notify_all();
}

std::int64_t BatchMemoryBudget() { return 2 * kMaxPictureBytes; }

std::int64_t PictureShare(int width, int height) {
    const std::int64_t rowBytes = (std::int64_t{width} + 3) / 4 * 4;
    const std::int64_t turnedRowBytes = (std::int64_t{height} + 3) / 4 * 4;
    return rowBytes * height + turnedRowBytes * width;
}

}  // namespace greyport
