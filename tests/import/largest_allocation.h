#pragma once

#include <cstddef>

namespace greyport::test {

// The largest single request to operator new while it lives, on any
// thread: the import tests' program replaces the global operator new to
// watch how much memory a step asks for at once, which peak-memory figures
// of the whole process would blur. Only one at a time.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::size_t bytes() const;
};

}  // namespace greyport::test
