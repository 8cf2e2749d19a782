#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/file_output.h"
#include "platform/interrupt_cleanup.h"

namespace greyport {

struct TemporaryFile;

// The ways a file is put under a name only while the name is free, best
// first: a rename that refuses to replace, a hard link then the old name's
// removal, and, where the file system has neither (FAT and exFAT, the
// organiser's memory cards), a look just before a plain rename.
enum class PlaceMethod { NoReplaceRename, Link, CheckThenRename };

// A name in an open folder: the place a path leads to. Every step works
// relative to the folder's descriptor, so a path the system accepts is never
// lengthened (a temporary name beside a 4,095-byte path fits), and the folder
// stays the one the path named when the entry was made. Every step throws
// IoError with the code of its failure, unless it says otherwise.
class FolderEntry {
public:
    // The folder part of path, opened, and the last name in it ("." when
    // path ends with a slash).
    static FolderEntry Of(const std::string& path);

    const std::string& name() const { return name_; }

    bool IsLink() const;
    // Follows the name while it is a symbolic link, each link read relative
    // to its own folder: the entry a rename must replace so that the path
    // leads to the new file and every link on the way stays a link.
    FolderEntry Final() const;
    // True when the name is, without following a link, the file of status.
    bool Holds(const FileStatus& status) const;

    // Opens what the name leads to for writing as the system opens it for
    // any program (following links, with its permission and protected-link
    // checks), without emptying it and without waiting for the reader of a
    // FIFO: with no reader that fails at once. nullopt when nothing is there,
    // also for a link that leads nowhere.
    std::optional<OutputFile> OpenExisting() const;
    // Creates the missing file that a link leads to, as opening the link for
    // writing does.
    OutputFile CreateThroughLink() const;
    // A new owner-only file beside this one, named .<name>.<random>.tmp so an
    // orphan left by a killed process tells what it was for, and listed for
    // removal on an interrupt while the TemporaryFile lives; nullopt when the
    // folder takes no new file from this process.
    std::optional<TemporaryFile> TryCreateTemporary() const;

    // Renames the other entry of the same folder over this name in one step:
    // the name leads either to its old file or to the new one.
    void ReplaceWith(const FolderEntry& other) const;
    // Renames the other entry of the same folder to this name only while
    // nothing is there: where something is, it stays and IoError
    // kAlreadyThere is thrown. Starts from the given method and falls back to
    // the next where the file system lacks it.
    void PlaceWithoutReplacing(const FolderEntry& other, PlaceMethod first = PlaceMethod::NoReplaceRename) const;
    // Removes the name, reporting nothing: used on the way out of a failure.
    void RemoveQuietly() const noexcept;
    // Puts the folder's entries on the disk so a rename in it survives a
    // crash; a failure is not reported, as the file itself is in place.
    void FlushFolder() const noexcept;

private:
    FolderEntry(std::shared_ptr<const Descriptor> folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}
    static FolderEntry within(int base, const std::string& path);
    std::optional<std::string> linkText() const;

    std::shared_ptr<const Descriptor> folder_;
    std::string name_;
};

struct TemporaryFile {
    FolderEntry entry;
    OutputFile file;
    ListedTemporary listed;
};

}  // namespace greyport
