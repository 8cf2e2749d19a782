/*
 * Asks the system whether a standard stream's descriptor is a terminal and how wide it is; a
 * failed query and a reported width of 0 both give 80.
 */
#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace greyport {

namespace {

constexpr std::size_t kUnknownColumns = 80;

int descriptorOf(StandardStream stream) { return stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO; }

}  // namespace

bool IsTerminal(StandardStream stream) { return isatty(descriptorOf(stream)) != 0; }

std::size_t TerminalColumns(StandardStream stream) {
    winsize size{};
    if (ioctl(descriptorOf(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kUnknownColumns;
}

}  // namespace greyport
