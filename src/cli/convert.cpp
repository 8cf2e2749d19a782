#include "cli/convert.h"

#include <exception>

#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "platform/paths.h"

namespace greyport {

namespace {

// The request's texts where it gives them, the picture's proposals elsewhere.
AddinTexts textsFor(const ConvertRequest& request, AddinTexts proposed, const PictureJob& job) {
    proposed.title = request.title.value_or(proposed.title);
    proposed.description = request.description.value_or(proposed.description);
    proposed.destination = job.addin;
    return proposed;
}

void convert(const PictureJob& job, const ConvertRequest& request, Conversion& conversion) {
    if (request.invert) conversion.Invert();
    for (int turn = 0; turn < request.rotations; ++turn) conversion.Rotate(nullptr);
    conversion.FullRender(request.render);
    conversion.SetTexts(textsFor(request, conversion.texts(), job));
    if (job.makeFolder) MakeFoldersFor(job.addin);  // a folder that cannot be made fails the save
    conversion.Save();
    if (!job.preview.empty()) conversion.SavePreviewPng(job.preview, request.previewScale);
    if (!job.icon.empty()) conversion.SaveIconPng(job.icon);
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
