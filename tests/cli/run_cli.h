#pragma once

#include <string>
#include <vector>

namespace greyport {

struct CliRun {
    int status;  // the exit status, or -1 when the tool died of a signal
    std::string out;
    std::string err;
};

// Runs the built greyport-cli with the arguments, standard input empty and
// both outputs captured, as a script would.
CliRun RunCli(const std::vector<std::string>& args);

// Runs it with a terminal for its outputs, both read together, as a user
// would see them.
CliRun RunCliOnTerminal(const std::vector<std::string>& args);

}  // namespace greyport
