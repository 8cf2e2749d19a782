#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "cli/ordered_batch.h"

namespace greyport {

// One line on a terminal that rewrites itself with how far a batch has come:
// pictures done of all, failures so far, time taken and time left, and the
// picture started last. Other messages go above it through Print.
class ProgressLine {
public:
    // width is the terminal's, in columns; the line never wraps.
    ProgressLine(std::ostream& terminal, std::size_t total, std::size_t width);

    void Show(const BatchState& state, const std::string& current);
    // Prints a line of its own where the progress line was, then the
    // progress line again below it.
    void Print(const std::string& message);
    // Removes the progress line, leaving the cursor at the start of the line.
    void Clear();

private:
    std::string text(const BatchState& state, const std::string& current) const;

    std::ostream& terminal_;
    std::size_t total_;
    std::size_t width_;
    std::chrono::steady_clock::time_point start_;
    std::string shown_;
};

}  // namespace greyport
