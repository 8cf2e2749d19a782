#include "conversion/output_files.h"

#include "conversion/error_text.h"
#include "conversion/picture_files.h"
#include "conversion/stored_addin.h"
#include "platform/error.h"
#include "platform/file_input.h"
#include "platform/paths.h"
#include "platform/replace_file.h"
#include "raster/png_mark.h"

namespace greyport {

bool HoldsGreyportPng(const std::string& path) {
    // Far past a preview at its largest scale: a larger file is a picture of
    // the user's, and is not read to find that out.
    constexpr std::size_t kLargestPreview = std::size_t{64} << 20;
    try {
        const InputFile file = InputFile::Open(path);
        if (file.size() > kLargestPreview) return false;
        return CarriesGreyportMark(file.Read().bytes());
    } catch (const std::exception&) {
        return false;
    }
}

bool MayReplace(const std::string& path, OutputKind kind) {
    if (!IsRegularFile(path)) return true;
    return kind == OutputKind::Addin ? HoldsAddin(path) : HoldsGreyportPng(path);
}

std::string ReplaceQuestion(const std::string& path) {
    if (MayReplace(path, OutputKind::Addin)) return {};
    return ReplaceQuestionText(path.substr(path.find_last_of('/') + 1), IsPictureFile(path));
}

void WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes, OutputKind kind) {
    if (!Exists(path)) return CreateNewFile(path, bytes);
    if (!MayReplace(path, kind)) throw Error(KeptFileText(kind));
    ReplaceFile(path, bytes);
}

}  // namespace greyport
