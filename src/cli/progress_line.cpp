#include "cli/progress_line.h"

#include <cstdio>

namespace greyport {

namespace {

// Back to the start of the line and everything on it erased.
constexpr const char* kEraseLine = "\r\x1b[K";

std::string clock(std::chrono::seconds time) {
    const long long seconds = time.count();
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

// The end of a path that fits in width columns, marked as cut when it was.
std::string lastColumns(const std::string& path, std::size_t width) {
    if (path.size() <= width) return path;
    if (width < 4) return std::string();
    std::size_t start = path.size() - (width - 3);
    // A UTF-8 character is not cut in two.
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) ++start;
    return "..." + path.substr(start);
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, std::size_t total, std::size_t width)
    : terminal_(terminal), total_(total), width_(width), start_(std::chrono::steady_clock::now()) {}

std::string ProgressLine::text(const BatchState& state, const std::string& current) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
    std::string left = "?:??";
    if (state.finished > 0)
        left = clock(elapsed * static_cast<long long>(total_ - state.finished) / static_cast<long long>(state.finished));
    char head[160];
    std::snprintf(head, sizeof head, "[%zu/%zu] %zu failed, %s taken, %s left", state.finished, total_, state.failed,
                  clock(elapsed).c_str(), left.c_str());
    std::string line = head;
    // The last column stays free: writing into it makes some terminals wrap.
    if (line.size() + 3 < width_) {
        const std::string path = lastColumns(current, width_ - line.size() - 3);
        line.append("  ").append(path);
    }
    return line.substr(0, width_ > 1 ? width_ - 1 : 0);
}

void ProgressLine::Show(const BatchState& state, const std::string& current) {
    shown_ = text(state, current);
    terminal_ << kEraseLine << shown_ << std::flush;
}

void ProgressLine::Print(const std::string& message) {
    terminal_ << kEraseLine << message << "\n" << shown_ << std::flush;
}

void ProgressLine::Clear() { terminal_ << kEraseLine << std::flush; }

}  // namespace greyport
