#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/descriptor.h"
#include "platform/releasable_buffer.h"

namespace greyport {

// A regular file's bytes, read into memory of the process's own. They are
// not mapped from the file: another program that cuts the file short while
// it is read then fails that one read, where a mapped page that is no longer
// there ends the process (SIGBUS). The holes of a sparse file are not read
// and take no memory until a reader looks at them, so a huge sparse file
// whose header is refused costs what its data does.
class FileContents {
public:
    std::span<const std::uint8_t> bytes() const { return {buffer_->data(), buffer_->size()}; }

private:
    friend class InputFile;
    explicit FileContents(std::size_t size) : buffer_(std::make_unique<ReleasableBuffer>(size)) {}

    std::unique_ptr<ReleasableBuffer> buffer_;
};

// A regular file opened for reading, its size taken as it was opened.
class InputFile {
public:
    // Throws Error("Cannot open file <path>") for a path that cannot be
    // opened or is no regular file (a folder, FIFO, socket or device, also
    // behind a link), without waiting on it or reading from it.
    static InputFile Open(const std::string& path);

    std::size_t size() const { return size_; }

    // The bytes the file held at the open. Throws Error("Stream read error")
    // when the file has become shorter since or a read fails, and
    // std::bad_alloc when its size cannot be had in memory.
    FileContents Read() const;

private:
    InputFile(Descriptor file, std::size_t size) : file_(std::move(file)), size_(size) {}
    // Reads [begin, end) of the file into place; false where it ends first.
    bool readRange(std::uint8_t* bytes, std::size_t begin, std::size_t end) const;

    Descriptor file_;
    std::size_t size_;
};

// InputFile::Open(path).Read().
FileContents ReadFileContents(const std::string& path);

}  // namespace greyport
