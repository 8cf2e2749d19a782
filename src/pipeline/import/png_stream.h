#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace greyport {

// A PNG file's bytes as the decoder reads them, with its text chunks (tEXt,
// zTXt, iTXt) and its empty eXIf chunks left out. Texts play no part in the
// picture, yet the decoder keeps every one it meets and refuses a file of
// more than 1000, a limit its version here offers no working way to raise;
// an empty eXIf chunk says nothing, yet the decoder refuses the file for it.
// A file without them is still a valid PNG file.
class PngStream {
public:
    explicit PngStream(std::span<const std::uint8_t> file) : unread_(file) {}

    // Copies the next length bytes to destination; false when the file ends
    // first.
    bool Read(std::uint8_t* destination, std::size_t length);

private:
    // At the start of a chunk: passes over the chunks left out, then takes the
    // length of the chunk that follows.
    void startChunk();

    std::span<const std::uint8_t> unread_;
    std::size_t chunkLeft_ = 8;  // bytes before the next chunk starts; the signature first
};

}  // namespace greyport
