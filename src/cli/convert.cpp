#include "cli/convert.h"

#include <exception>
#include <functional>
#include <vector>

#include "conversion/area_layout.h"
#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/write_failure.h"
#include "platform/paths.h"

namespace greyport {

namespace {

// One file a job writes and how.
struct Output {
    const std::string& path;
    std::function<void()> write;
};

// Writes the outputs in turn. On a failure the ones this job made are
// removed again, so that no part of a failed job is left behind (a file
// replaced keeps its new bytes), and a WriteFailure names the file that
// failed.
void writeAll(const std::vector<Output>& outputs) {
    std::vector<const std::string*> made;
    for (const Output& output : outputs) {
        const bool existed = Exists(output.path);
        try {
            output.write();
        } catch (...) {
            for (const std::string* path : made) RemoveQuietly(*path);
            throw WriteFailure(output.path, std::current_exception());
        }
        if (!existed) made.push_back(&output.path);
    }
}

// The add-in goes where the job says, whatever the picture proposes.
void writeJob(const PictureJob& job, const ConvertRequest& request, Conversion& conversion) {
    AddinTexts texts = conversion.texts();
    texts.destination = job.addin;
    conversion.SetTexts(texts);
    if (job.makeFolder) MakeFoldersFor(job.addin);  // a folder that cannot be made fails the save
    std::vector<Output> outputs = {{job.addin, [&] { WriteOutput(job.addin, conversion.Assemble(), OutputKind::Addin); }}};
    if (!job.preview.empty())
        outputs.push_back({job.preview, [&] {
                               WriteOutput(job.preview, conversion.PreviewPng(request.previewScale),
                                           OutputKind::Picture);
                           }});
    if (!job.icon.empty())
        outputs.push_back({job.icon, [&] { WriteOutput(job.icon, conversion.IconPng(), OutputKind::Picture); }});
    writeAll(outputs);
}

}  // namespace

// A file not opened fails the job with the text its outcome has for it.
PictureOutcome ConvertPicture(const PictureJob& job, const ConvertRequest& request, MemoryBudget& budget) {
    if (job.failure) return {job.failure, {}};
    try {
        // A fresh conversion per picture, so that a Random render matches the
        // window's first one after start whatever ran before or beside it.
        Conversion conversion;
        conversion.ShareMemory(budget);
        const OpenOutcome opened = conversion.Convert(job.input, request.command);
        if (opened.kind != OpenOutcome::Kind::Opened) throw Error(opened.message);
        if (request.strict && !opened.damage.empty()) throw Error(StrictDamageText(opened.damage));
        writeJob(job, request, conversion);
        return {nullptr, opened.damage};
    } catch (...) {
        return {std::current_exception(), {}};
    }
}

}  // namespace greyport
