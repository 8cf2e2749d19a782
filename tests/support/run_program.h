#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace greyport::test {

// A program run to its end: its exit status (-1 when it died of a signal)
// and what it wrote to each output.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// A variable of the environment set to a value for a run, or without one
// removed.
struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value;
};
using Environment = std::vector<EnvironmentChange>;

// Everything in a file a program wrote its output to, from its start.
std::string ReadAll(std::FILE* file);

// PATH with the folder of the program given first, so that a shell finds
// it there before any other of its name.
EnvironmentChange PathWithFolderOf(const std::string& program);

// Runs the program (a path) with the arguments and this process's
// environment changed so, standard input empty and both outputs captured,
// as a script would; waits for its end.
//
// The child is started by posix_spawn, never by a fork that shares this
// process's memory (as QProcess's clone(CLONE_VM | CLONE_VFORK) does): under
// ThreadSanitizer such a child runs the race detector's after-fork step on
// the parent's own state, which then stops seeing the calling thread's
// accesses and locks for the rest of the run, hiding races and reporting
// false ones.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const Environment& environment = {});

}  // namespace greyport::test
