#include "platform/replace_file.h"

#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/file_output.h"
#include "platform/folder_entry.h"
#include "platform/interrupt_cleanup.h"
#include "platform/io_error.h"

namespace greyport {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The tests of an interrupted save stop the process here, the temporary file
// complete and not yet renamed, to send it a signal at a known moment.
void stopHereWhenTestsAsk() {
    static const bool asked = std::getenv("GREYPORT_STOP_BEFORE_RENAME") != nullptr;
    if (asked) std::raise(SIGSTOP);
}

// What a device or FIFO receives, and how a regular file is saved where no
// replacement can be made. A regular file is first made sure to take the
// whole of the new bytes, so that a file too large for the process's limit
// or the disk leaves the old file as it was; a write error after that (the
// disk failing) can still leave it cut short.
void writeInPlace(OutputFile& file, const FileStatus& status, const Bytes& bytes) {
    if (status.isRegular) {
        file.Reserve(bytes.size());
        file.Empty();
    }
    file.Write(bytes);
    // Devices and FIFOs hold nothing to put on a disk.
    if (status.isRegular) file.Flush();
    file.Close();
}

// Writes the bytes to a temporary file beside target and renames it over
// target, so that target names either its old file or the complete new one
// at every moment. The new file keeps the owner, group and mode of old, the
// file replaced, if any; with no old file, the rename takes target only while
// it is free. False, with nothing changed, where the folder takes no new file
// or the old owner and group cannot be kept.
bool replace(const FolderEntry& target, const Bytes& bytes, const std::optional<FileStatus>& old) {
    std::optional<TemporaryFile> temporary = target.TryCreateTemporary();
    if (!temporary) return false;
    try {
        if (old && !temporary->file.TakeOwner(old->owner, old->group)) {
            temporary->entry.RemoveQuietly();
            return false;
        }
        temporary->file.Write(bytes);
        // Only now, with the content complete, may others read it.
        temporary->file.SetMode(old ? ReplacementMode(*old) : NewFileMode());
        temporary->file.Flush();
        temporary->file.Close();
        stopHereWhenTestsAsk();
        HoldCompleteTemporaryWhenTestsAsk();
        if (old)
            target.ReplaceWith(temporary->entry);
        else
            target.PlaceWithoutReplacing(temporary->entry);
    } catch (...) {
        temporary->entry.RemoveQuietly();
        throw;
    }
    target.FlushFolder();
    return true;
}

// Saves over the file that entry leads to, which the system has let this
// process open for writing.
void saveOver(const FolderEntry& entry, OutputFile& file, const Bytes& bytes) {
    const FileStatus status = file.Status();
    if (status.isRegular) {
        const FolderEntry target = entry.Final();
        // A name changed since the open is not replaced: only the file the
        // system let this process open is written.
        if (target.Holds(status) && replace(target, bytes, status)) return;
    }
    writeInPlace(file, status, bytes);
}

// The link's file is made first, by the system's own rules for following
// links, then saved over like any other; a failure removes it again.
void saveThroughDanglingLink(const FolderEntry& link, const Bytes& bytes) {
    const FolderEntry target = link.Final();
    OutputFile created = link.CreateThroughLink();
    const FileStatus status = created.Status();
    try {
        saveOver(link, created, bytes);
    } catch (...) {
        if (target.Holds(status)) target.RemoveQuietly();
        throw;
    }
}

void createNew(const FolderEntry& entry, const Bytes& bytes) {
    if (!replace(entry, bytes, std::nullopt)) throw IoError(IoError::kAccessDenied);
}

}  // namespace

void CreateNewFile(const std::string& path, const Bytes& bytes) {
    if (path.empty()) throw IoError(IoError::kInvalidFilename);
    createNew(FolderEntry::Of(path), bytes);
}

void ReplaceFile(const std::string& path, const Bytes& bytes) {
    // An empty destination names no file; writing to standard output instead
    // would only surprise.
    if (path.empty()) throw IoError(IoError::kInvalidFilename);
    const FolderEntry entry = FolderEntry::Of(path);
    if (std::optional<OutputFile> file = entry.OpenExisting()) {
        saveOver(entry, *file, bytes);
    } else if (entry.IsLink()) {
        saveThroughDanglingLink(entry, bytes);
    } else {
        createNew(entry, bytes);
    }
}

}  // namespace greyport
