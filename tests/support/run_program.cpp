/*
 * Starts a child with posix_spawn, sends its two outputs to temporary files, waits for its end and
 * only then reads them back. Files, unlike pipes, do not fill up while nobody reads, so waiting
 * first cannot block the child.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace greyport::test {

namespace {

// This process's environment with the changes made, as NAME=value words.
std::vector<std::string> changedEnvironment(const Environment& changes) {
    std::vector<std::string> words;
    const auto changed = [&](const char* word) {
        // The '=' must follow the name at once: a change of PATH matches PATH=/bin but not
        // PATHS=/bin.
        for (const EnvironmentChange& change : changes)
            if (std::strncmp(word, change.name.c_str(), change.name.size()) == 0 && word[change.name.size()] == '=')
                return true;
        return false;
    };
    for (char** word = environ; *word != nullptr; ++word)
        if (!changed(*word)) words.emplace_back(*word);
    // Inherited words of these names are already left out, so a change without a value removes its
    // variable simply by adding nothing.
    for (const EnvironmentChange& change : changes)
        if (change.value) words.push_back(change.name + '=' + *change.value);
    return words;
}

// The spawn call needs arrays ended by a null pointer. The pointers lead into the strings of
// words, which must outlive them and stay unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

}  // namespace

std::string ReadAll(std::FILE* file) {
    // A child writing through a duplicated descriptor moves this file's offset too, so without the
    // rewind reading would start at the end.
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

EnvironmentChange PathWithFolderOf(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string folder = std::filesystem::absolute(program).parent_path().string();
    // With PATH unset no ':' is added, since a shell takes an empty entry as the current folder.
    return {"PATH", path != nullptr ? folder + ':' + path : folder};
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const Environment& environment) {
    const File out(std::tmpfile());
    const File err(std::tmpfile());
    if (!out || !err) throw std::runtime_error("no temporary file for a program's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
    std::vector<std::string> argWords{program};
    argWords.insert(argWords.end(), args.begin(), args.end());
    std::vector<std::string> environmentWords = changedEnvironment(environment);
    const std::vector<char*> argv = pointersTo(argWords);
    const std::vector<char*> envp = pointersTo(environmentWords);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A signal can interrupt waitpid before the child ends; the wait is then taken up again.
    if (failed == 0)
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    // A program that could not be started gives 127, as a shell reports a command not found.
    const int exit = failed != 0 ? 127 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {exit, ReadAll(out.get()), ReadAll(err.get())};
}

}  // namespace greyport::test
