#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/descriptor.h"

namespace greyport {

// A regular file opened for reading, its size as it was when opened.
// Readers get the file's bytes in memory, never mapped: a file that another
// program cuts short while it is read then fails that one read instead of
// killing the process on a page that is no longer there.
class InputFile {
public:
    // Throws Error("Cannot open file <path>") for a path that cannot be
    // opened or is no regular file (a folder, FIFO, socket or device, also
    // behind a link), without waiting on it or reading from it.
    static InputFile Open(const std::string& path);

    std::size_t size() const { return size_; }

    // All the bytes the file held when opened. Throws Error("Stream read
    // error") when the file has become shorter since, or a read fails.
    std::vector<std::uint8_t> ReadAll() const;

private:
    InputFile(Descriptor file, std::size_t size) : file_(std::move(file)), size_(size) {}

    Descriptor file_;
    std::size_t size_;
};

// InputFile::Open(path).ReadAll().
std::vector<std::uint8_t> ReadInputFile(const std::string& path);

}  // namespace greyport
