#pragma once

#include <string>

namespace greyport {

// Makes SIGINT, SIGTERM and SIGHUP remove every temporary file that a save
// is writing before the process ends as the signal asks, so an interrupted
// save leaves the destination as it was and no .NAME.RANDOM.tmp beside it.
// A signal the process was started ignoring (nohup) stays ignored. Called
// once, at the start of each program, before any save.
void RemoveTemporariesOnInterrupt();

// Names a temporary file, by the folder descriptor it is made in and its
// name there, as one to remove on an interrupt, for as long as this lives.
// Listed before the file is made and dropped after it is renamed or
// removed, so there is no moment when the file exists unlisted. Up to 1024
// files are listed at once; past that a file is written unlisted.
class ListedTemporary {
public:
    ListedTemporary(int folder, const std::string& name);
    ~ListedTemporary();
    ListedTemporary(ListedTemporary&& other) noexcept;
    ListedTemporary& operator=(ListedTemporary&&) = delete;
    ListedTemporary(const ListedTemporary&) = delete;
    ListedTemporary& operator=(const ListedTemporary&) = delete;

private:
    int slot_;
};

}  // namespace greyport
