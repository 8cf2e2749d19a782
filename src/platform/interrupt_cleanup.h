#pragma once

#include <functional>
#include <string>

namespace greyport {

// Makes SIGINT, SIGTERM and SIGHUP remove every temporary file that a save
// is writing before the process ends as the signal asks, so an interrupted
// save leaves the destination as it was and no .NAME.RANDOM.tmp beside it.
// Once the removal has started no temporary file is made any more, on any
// thread. A signal the process was started ignoring (nohup) stays ignored.
// Called once, at the start of each program, before any save.
void RemoveTemporariesOnInterrupt();

// For the tests of an interrupt between two temporary files: with
// GREYPORT_HOLD_TEMPORARIES set, a save whose temporary file is complete
// waits here for the process to end, and the save that asks for the second
// temporary file stops the process (SIGSTOP) once the first is there, then
// goes on only once an interrupt's removal has started. Does nothing
// otherwise.
void HoldCompleteTemporaryWhenTestsAsk();

// A temporary file, named by the folder descriptor it is made in and its
// name there, listed for removal on an interrupt for as long as this lives.
// Listing and making are one step as an interrupt sees it: the interrupts
// wait on this thread meanwhile, and the removal, on another thread, waits
// for the step to end, so there is no moment when the file exists unlisted.
// Once the removal has started, the thread that asks for a new file waits
// for the process to end instead of making it. Up to 1024 files are listed
// at once; past that a file is written unlisted.
class ListedTemporary {
public:
    // make creates the file and returns its descriptor, or -1 with errno
    // set; the name is listed only while the file is there.
    ListedTemporary(int folder, const std::string& name, const std::function<int()>& make);
    ~ListedTemporary();
    ListedTemporary(ListedTemporary&& other) noexcept;
    ListedTemporary& operator=(ListedTemporary&&) = delete;
    ListedTemporary(const ListedTemporary&) = delete;
    ListedTemporary& operator=(const ListedTemporary&) = delete;

    // What make returned.
    int descriptor() const { return descriptor_; }

private:
    int slot_ = -1;
    int descriptor_ = -1;
};

}  // namespace greyport
