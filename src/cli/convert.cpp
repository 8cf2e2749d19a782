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

// With auto levels, the tone is the one chosen from the layout, and the
// picture is rendered once, as without.
void render(const ConvertRequest& request, Conversion& conversion) {
    if (!request.autoLevels) return conversion.FullRender(request.render);
    conversion.LayOut(request.render);
    ToneSettings tone = request.render.tone;
    const ToneLevels levels = conversion.AutoLevels();
    tone.brightness = levels.brightness;
    tone.contrast = levels.contrast;
    conversion.Render(tone);
}

void convert(const PictureJob& job, const ConvertRequest& request, Conversion& conversion) {
    for (const PictureEdit edit : request.edits.sequence()) conversion.Apply(edit);
    render(request, conversion);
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
