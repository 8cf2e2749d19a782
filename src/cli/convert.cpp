#include "cli/convert.h"

#include <exception>
#include <functional>
#include <vector>

#include "conversion/area_layout.h"
#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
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

// The request's settings for a picture; an add-in takes its round-trip
// settings where the command line names none, so that it comes back as it was.
RenderSettings renderFor(const ConvertRequest& request, bool addin) {
    if (!addin) return request.render;
    const RenderSettings& asked = request.render;
    const GivenSettings& given = request.given;
    RenderSettings render = RoundTripSettings();
    if (given.stretch) render.stretch = asked.stretch;
    if (given.resample) render.sampling.resample = asked.sampling.resample;
    if (given.linearLight) render.sampling.linearLight = asked.sampling.linearLight;
    if (given.dither) render.tone.dither = asked.tone.dither;
    if (given.serpentine) render.tone.serpentine = asked.tone.serpentine;
    if (given.brightness) render.tone.brightness = asked.tone.brightness;
    if (given.contrast) render.tone.contrast = asked.tone.contrast;
    render.crop = asked.crop;  // none unless given
    return render;
}

// One file a job writes and how.
struct Output {
    const std::string& path;
    std::function<void()> write;
};

// Writes the outputs in turn. On a failure the ones this job made are
// removed again, so that no part of a failed job is left behind (a file
// replaced keeps its new bytes); the failure names the file that failed.
std::string writeAll(const std::vector<Output>& outputs) {
    std::vector<const std::string*> made;
    for (const Output& output : outputs) {
        const bool existed = Exists(output.path);
        try {
            output.write();
        } catch (...) {
            for (const std::string* path : made) RemoveQuietly(*path);
            return WriteFailureText(output.path, std::current_exception());
        }
        if (!existed) made.push_back(&output.path);
    }
    return {};
}

// With auto levels, the tone is the one chosen from the layout, and the
// picture is rendered once, as without.
void render(const RenderSettings& settings, bool autoLevels, Conversion& conversion) {
    if (!autoLevels) return conversion.FullRender(settings);
    conversion.LayOut(settings);
    ToneSettings tone = settings.tone;
    const ToneLevels levels = conversion.AutoLevels();
    tone.brightness = levels.brightness;
    tone.contrast = levels.contrast;
    conversion.Render(tone);
}

std::string convert(const PictureJob& job, const ConvertRequest& request, bool addin, Conversion& conversion) {
    for (const PictureEdit edit : request.edits.sequence()) conversion.Apply(edit);
    render(renderFor(request, addin), request.autoLevels, conversion);
    conversion.SetTexts(textsFor(request, conversion.texts(), job));
    if (job.makeFolder) MakeFoldersFor(job.addin);  // a folder that cannot be made fails the save
    std::vector<Output> outputs = {{job.addin, [&] { WriteOutput(job.addin, conversion.Assemble(), OutputKind::Addin); }}};
    if (!job.preview.empty())
        outputs.push_back({job.preview, [&] {
                               WriteOutput(job.preview, conversion.PreviewPng(request.previewScale),
                                           OutputKind::Picture);
                           }});
    if (!job.icon.empty())
        outputs.push_back({job.icon, [&] { WriteOutput(job.icon, conversion.IconPng(), OutputKind::Picture); }});
    return writeAll(outputs);
}

}  // namespace

PictureOutcome ConvertPicture(const PictureJob& job, const ConvertRequest& request) {
    if (!job.failure.empty()) return {job.failure, {}};
    try {
        // A fresh conversion per picture, so that a Random render matches the
        // window's first one after start whatever ran before or beside it.
        Conversion conversion;
        const OpenOutcome opened = conversion.Open(job.input, OpenSettings{.autoOrient = request.autoOrient},
                                                   AreaLayoutFor(request.render, request.edits));
        if (opened.kind != OpenOutcome::Kind::Opened) return {opened.message, {}};
        if (request.strict && !opened.damage.empty()) return {StrictDamageText(opened.damage), {}};
        return {convert(job, request, opened.addin, conversion), opened.damage};
    } catch (...) {
        return {FailureText(std::current_exception()), {}};
    }
}

}  // namespace greyport
