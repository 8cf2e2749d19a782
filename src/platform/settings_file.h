#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/file_input.h"

namespace greyport {

// A settings file that is neither a regular file nor a folder (a device, a
// FIFO, a socket), directly or at the end of its links: it is never opened.
class NotRegularFile : public Error {
public:
    explicit NotRegularFile(const std::string& path) : Error(path) {}
};

// The settings file at path, read only where it is a regular file (or a
// link to one), looked at first without following a link, so that a FIFO
// is never waited on and a device never read. nullopt where nothing is
// there (also a link that leads nowhere, or a folder on the way missing).
// Throws NotRegularFile, IoError (EISDIR for a folder, the system's
// refusal to look, ENOTDIR where a file stands for a folder on the way), or
// the Error of a file that cannot be read.
std::optional<FileContents> ReadSettingsFile(const std::string& path);

// Writes the settings file at path by ReplaceFile's rules (a link to a
// regular file written through, the old file never lost), its folders made
// first, after the same look as ReadSettingsFile: anything there that is no
// regular file is left as it is and its failure thrown.
void WriteSettingsFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace greyport
