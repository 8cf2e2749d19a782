#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace greyport {

// The files a batch writes and the files they may take the place of: an
// add-in only that of an add-in, a PNG picture only one that Greyport wrote
// (a preview, icon or export of an earlier run, known by its mark). Any
// other file is the user's and is kept.

enum class OutputKind { Addin, Picture };

// True when the file at path is a PNG picture that Greyport wrote and
// nobody has edited since.
bool HoldsGreyportPng(const std::string& path);

// True when an output of kind may be written at path: nothing is there, or
// no regular file (a device or FIFO loses nothing), or the file is of the
// kind the output replaces.
bool MayReplace(const std::string& path, OutputKind kind);

// The question the window asks before its Save replaces the file at path:
// "photo.jpg is a picture, not an add-in. Replace it?"; empty when the file
// may be replaced without asking (nothing there, an add-in, no regular file).
std::string ReplaceQuestion(const std::string& path);

// Writes an output of a batch. A new file never takes the place of a file
// that appeared since the batch was planned (IoError kAlreadyThere); a file
// there is asked MayReplace again just before it is replaced, and kept with
// an Error saying why when it may not be. Otherwise as ReplaceFile.
void WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes, OutputKind kind);

}  // namespace greyport
