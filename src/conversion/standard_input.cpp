/*
 * Reads standard input up to a byte limit and names the picture by what its first bytes show,
 * throwing when the stream is too long or its type is unknown.
 */
#include "conversion/standard_input.h"

#include <utility>

#include "conversion/error_text.h"
#include "pipeline/import/picture_signature.h"
#include "vocabulary/picture_size.h"
#include "platform/error.h"
#include "platform/standard_streams.h"

namespace greyport {

FileBytes ReadStandardInputBytes() {
    StandardInputBytes read = ReadStandardInput(kMaxStreamPictureBytes);
    if (read.more) throw Error(StandardInputTooLargeText());
    // A member of a local is copied on return unless it is moved.
    return std::move(read.bytes);
}

StandardInputPicture ReadStandardInputPicture() {
    FileBytes bytes = ReadStandardInputBytes();
    const std::string_view extension = ExtensionBySignature(bytes);
    if (extension.empty()) throw Error(UnknownSignatureText());
    return {"stdin" + std::string(extension), std::move(bytes)};
}

}  // namespace greyport
