#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_program.h"

namespace greyport {

// A run of greyport-cli: its status (-1 when it died of a signal) and both
// outputs.
using CliRun = test::ProgramRun;
using test::Environment;
using test::RunProgram;

// RunProgram for the built greyport-cli.
CliRun RunCli(const std::vector<std::string>& args);

// RunCli with its standard input a pipe from the shell command (as
// `cat photo.gif | greyport-cli convert - -o -`).
CliRun RunCliFedBy(const std::string& command, const std::vector<std::string>& args);

// The user and group of the system's unprivileged "nobody".
inline constexpr unsigned kOrdinaryUser = 65534;
inline constexpr unsigned kOrdinaryGroup = 65534;

// RunCli as that ordinary user, whose folders and files the permissions
// bar as they bar anyone but root, and where fileSizeLimit is given with
// files limited to it (`ulimit -f`). Only root can become the user: a test
// that calls it skips when not run as root.
CliRun RunCliAsOrdinaryUser(const std::vector<std::string>& args, long fileSizeLimit = 0);

// greyport-cli started with the tests' hook, which stops it each time a file
// it writes is complete and not yet in place: the test changes the folder
// at that moment (the first stop), then lets it run on with Finish.
class CliStoppedBeforeRename {
public:
    explicit CliStoppedBeforeRename(const std::vector<std::string>& args);
    CliStoppedBeforeRename(const CliStoppedBeforeRename&) = delete;
    CliStoppedBeforeRename& operator=(const CliStoppedBeforeRename&) = delete;

    // Lets it go on past every later stop to its end: its status and
    // standard error.
    CliRun Finish();

private:
    std::FILE* err_;
    pid_t pid_;
};

// Runs it with a terminal for its outputs, both read together, as a user
// would see them.
CliRun RunCliOnTerminal(const std::vector<std::string>& args);

}  // namespace greyport
