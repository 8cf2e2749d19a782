#include "platform/standard_streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/error.h"
#include "platform/io_error.h"

namespace greyport {

void WriteTo(StandardStream stream, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream == StandardStream::Output ? stdout : stderr);
}

void FlushStandardOutput() {
    std::cout.flush();
    if (std::fflush(stdout) != 0) ThrowHostError(errno);
    // An earlier write that failed left its mark on the stream; its reason is
    // the last error the system gave, as nothing has failed since.
    if (std::ferror(stdout) != 0 || !std::cout) ThrowHostError(errno != 0 ? errno : EIO);
}

// The buffer grows by doubling, from a size that holds a small picture at
// once; one byte past atMost tells that the stream goes on.
StandardInputBytes ReadStandardInput(std::size_t atMost) {
    constexpr std::size_t kFirstSize = std::size_t{1} << 16;
    StandardInputBytes read;
    std::vector<std::uint8_t>& bytes = read.bytes;
    std::size_t filled = 0;
    const std::size_t limit = atMost + 1;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == limit) break;
            bytes.resize(std::min(limit, std::max(kFirstSize, bytes.size() * 2)));
        }
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Error("Stream read error");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.more = filled > atMost;
    bytes.resize(std::min(filled, atMost));
    return read;
}

}  // namespace greyport
