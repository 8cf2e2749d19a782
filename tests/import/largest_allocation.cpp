/*
 * Replaces the program's global new and delete so that a test can learn the largest single request
 * made while a LargestAllocation object lives. Each request passes through record, which keeps the
 * maximum in globals shared by all threads and objects, so such objects must not overlap.
 */
#include "largest_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace greyport::test {

namespace {

std::atomic<bool> recording{false};
std::atomic<std::size_t> largest{0};

void record(std::size_t bytes) {
    if (!recording.load(std::memory_order_relaxed)) return;
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once another thread has stored something as
    // large: with 300 bytes against a new 500 it stops.
    while (bytes > seen && !largest.compare_exchange_weak(seen, bytes, std::memory_order_relaxed)) {
    }
}

void* allocate(std::size_t bytes) noexcept {
    record(bytes);
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested.
    return std::malloc(bytes ? bytes : 1);
}

void* allocateOrThrow(std::size_t bytes) {
    if (void* p = allocate(bytes)) return p;
    throw std::bad_alloc();
}

}  // namespace

LargestAllocation::LargestAllocation() {
    // Cleared before recording starts, or an early request could be wiped.
    largest = 0;
    recording = true;
}

LargestAllocation::~LargestAllocation() { recording = false; }

std::size_t LargestAllocation::bytes() const { return largest; }

}  // namespace greyport::test

// Every plain form of new and delete, arrays included: a sanitizer runtime
// brings its own of each, and memory from one family freed by another would
// be reported as a mismatch.
void* operator new(std::size_t bytes) { return greyport::test::allocateOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return greyport::test::allocateOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return greyport::test::allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return greyport::test::allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
