/*
 * Starts the command-line tool, or a shell that feeds it, as a child process and hands back its
 * exit status and captured output. RunCli and RunCliFedBy leave the work to RunProgram. The others
 * fork for themselves, because they need steps of their own around the exec: another user, a pause
 * or a terminal. Those that capture into temporary files wait for the child first and read
 * afterwards, while a terminal has to be read as the child runs.
 */
#include "cli/run_cli.h"

#include <signal.h>
#include <grp.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace greyport {

namespace {

[[noreturn]] void execProgram(const char* program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    // Reached only when execv fails. _exit keeps the forked copy from flushing the parent's stdio
    // buffers or running its exit handlers.
    _exit(127);
}

int statusOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAllAndClose(std::FILE* file) {
    std::string text = test::ReadAll(file);
    std::fclose(file);
    return text;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args) { return RunProgram(GREYPORT_CLI, args); }

// The tool is the shell's $0 and its arguments the shell's own, so none is
// quoted into the command.
CliRun RunCliFedBy(const std::string& command, const std::vector<std::string>& args) {
    std::vector<std::string> shellArgs{"-c", command + " | \"$0\" \"$@\"", GREYPORT_CLI};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    // A pipeline's status is that of its last command, so the result tells of the tool and not of
    // the command feeding it.
    return RunProgram("/bin/sh", shellArgs);
}

CliRun RunCliAsOrdinaryUser(const std::vector<std::string>& args, long fileSizeLimit) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        const auto limit = static_cast<rlim_t>(fileSizeLimit);
        const rlimit files{limit, limit};
        // The groups change before the user: once setuid has given up root, setgroups and setgid
        // would be refused. Lowering a limit needs no privilege, so it can come last.
        if (setgroups(0, nullptr) != 0 || setgid(kOrdinaryGroup) != 0 || setuid(kOrdinaryUser) != 0 ||
            (fileSizeLimit > 0 && setrlimit(RLIMIT_FSIZE, &files) != 0))
            _exit(126);
        execProgram(GREYPORT_CLI, args);
    }
    const int status = statusOf(pid);
    return {status, readAllAndClose(out), readAllAndClose(err)};
}

CliStoppedBeforeRename::CliStoppedBeforeRename(const std::vector<std::string>& args)
    : err_(std::tmpfile()), pid_(fork()) {
    if (pid_ == 0) {
        setenv("GREYPORT_STOP_BEFORE_RENAME", "1", 1);
        dup2(fileno(err_), STDERR_FILENO);
        execProgram(GREYPORT_CLI, args);
    }
    int status = 0;
    waitpid(pid_, &status, WUNTRACED);
}

CliRun CliStoppedBeforeRename::Finish() {
    int status = 0;
    do {
        // Each stop needs a SIGCONT of its own; WUNTRACED makes waitpid report the next stop as
        // well as the end.
        kill(pid_, SIGCONT);
        waitpid(pid_, &status, WUNTRACED);
    } while (WIFSTOPPED(status));
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, readAllAndClose(err_)};
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args) {
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) execProgram(GREYPORT_CLI, args);
    // Reading comes before waiting, since a tool that filled the terminal's buffer would block and
    // not exit.
    std::string seen;
    char buffer[256];
    // Reading ends with EIO once the tool has exited and closed its side.
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
    close(terminal);
    return {statusOf(pid), seen, {}};
}

}  // namespace greyport
