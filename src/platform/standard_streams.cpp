#include "platform/standard_streams.h"

#include <cstdio>

namespace greyport {

void WriteTo(StandardStream stream, std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stream == StandardStream::Output ? stdout : stderr);
}

}  // namespace greyport
