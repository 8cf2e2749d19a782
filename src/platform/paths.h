#pragma once

#include <string>
#include <system_error>

namespace greyport {

// True when the path leads to a folder, through any links; false when it
// leads nowhere or the system cannot tell.
bool IsFolder(const std::string& path);

// True when the path leads to a regular file, through any links; false when
// it leads to anything else, nowhere, or the system cannot tell.
bool IsRegularFile(const std::string& path);

// The refusal when a folder on the way to path may not be searched, so the
// system cannot tell what is there; an empty code otherwise (also when
// nothing is there, or the name is too long: opening it says so).
std::error_code ExamineFailure(const std::string& path);

// True when there is an entry at path, also a link that leads nowhere.
bool Exists(const std::string& path);

// Removes the entry at path, reporting nothing: used on the way out of a
// failure.
void RemoveQuietly(const std::string& path) noexcept;

// The same text for every spelling of one file's path, as far as can be told
// before anything is written: absolute, with links, "." and ".." resolved
// through the part of the path that exists.
std::string FileIdentity(const std::string& path);

// name inside folder: name alone when it is absolute or folder is empty,
// else the two with one "/" between them (none added after a "/"), also when
// name is empty.
std::string JoinPath(const std::string& folder, const std::string& name);

// Makes every missing folder above a file about to be written. A folder that
// cannot be made is not reported here: writing the file then fails with the
// reason.
void MakeFoldersFor(const std::string& file);

}  // namespace greyport
