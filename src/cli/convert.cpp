#include "cli/convert.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/replace_file.h"
#include "conversion/conversion.h"
#include "raster/bitmap_png.h"
#include "conversion/error_text.h"

namespace greyport {

namespace {

// The request's texts where it gives them, the picture's proposals elsewhere.
AddinTexts textsFor(const ConvertRequest& request, AddinTexts proposed, const PictureJob& job) {
    proposed.title = request.title.value_or(proposed.title);
    proposed.description = request.description.value_or(proposed.description);
    proposed.destination = job.addin;
    return proposed;
}

// A folder that cannot be made shows up as the save's own failure.
void makeFolderOf(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

void convert(const PictureJob& job, const ConvertRequest& request, Conversion& conversion) {
    if (request.invert) conversion.Invert();
    for (int turn = 0; turn < request.rotations; ++turn) conversion.Rotate(nullptr);
    conversion.FullRender(request.render);
    conversion.SetTexts(textsFor(request, conversion.texts(), job));
    if (job.makeFolder) makeFolderOf(job.addin);
    conversion.Save();
    // The pictures go to disk the same safe way as the add-in.
    if (!job.preview.empty()) ReplaceFile(job.preview, BitmapAsPng(conversion.screen(), request.previewScale));
    if (!job.icon.empty()) ReplaceFile(job.icon, BitmapAsPng(conversion.ico()));
}

}  // namespace

std::string ConvertPicture(const PictureJob& job, const ConvertRequest& request) {
    try {
        // A fresh conversion per picture, so that a Random render matches the
        // window's first one after start whatever ran before or beside it.
        Conversion conversion;
        const OpenOutcome opened = conversion.Open(job.input, OpenSettings{.autoOrient = request.autoOrient});
        if (opened.kind != OpenOutcome::Kind::Opened) return opened.message;
        convert(job, request, conversion);
    } catch (...) {
        return FailureText(std::current_exception());
    }
    return {};
}

}  // namespace greyport
