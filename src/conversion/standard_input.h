#pragma once

#include <string>

#include "vocabulary/file_bytes.h"

namespace greyport {

// A picture read from standard input, which has no name to tell its type:
// its bytes and the name it goes by, "stdin" with the extension its first
// bytes' signature tells (the title it proposes is "stdin").
struct StandardInputPicture {
    std::string name;
    FileBytes bytes;
};

// Reads standard input to its end within the budget of a picture read from
// a stream (kMaxStreamPictureBytes); a longer stream is refused
// (StandardInputTooLargeText) once that much is read, an Error.
FileBytes ReadStandardInputBytes();

// Reads standard input to its end within the budget of a picture read from
// a stream (kMaxStreamPictureBytes): a longer stream is refused
// (StandardInputTooLargeText) once that much is read, and bytes that carry
// no signature of a type the import reads are refused (UnknownSignatureText),
// each an Error.
StandardInputPicture ReadStandardInputPicture();

// The name standard input goes by where a picture's or add-in's name is
// given: "-".
inline constexpr const char* kStandardStreamName = "-";

}  // namespace greyport
