#include "platform/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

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

}  // namespace greyport
