#include "cli/batch_plan.h"

#include <exception>
#include <map>

#include "cli/command_line.h"
#include "cli/picture_folder.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/picture_files.h"
#include "conversion/standard_input.h"
#include "platform/paths.h"

namespace greyport {

namespace {

// The add-in's path without ".adn", for the pictures written beside it.
std::string withoutAddinExtension(const std::string& addin) {
    return IsAddinFile(addin) ? addin.substr(0, addin.size() - kAddinExtension.size()) : addin;
}

// The last name of a path, after its last "/".
std::string fileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

PictureJob jobFor(const ConvertRequest& request, std::string input, std::string addin, bool makeFolder) {
    PictureJob job{std::move(input), std::move(addin), {}, {}, makeFolder, {}};
    const std::string stem = withoutAddinExtension(job.addin);
    if (request.preview) job.preview = stem + ".png";
    if (request.icon) job.icon = stem + ".icon.png";
    return job;
}

// Where the add-in of a picture goes: beside it, or in the output folder
// under the picture's sub-folder of the folder it was found in.
PictureJob jobOf(const ConvertRequest& request, const std::string& input, const std::string& subFolder) {
    const std::string proposed = input == kStandardStreamName ? "stdin" + std::string(kAddinExtension) : ProposedAddin(input);
    if (!request.output) return jobFor(request, input, proposed, false);
    if (!OutputIsFolder(*request.output)) return jobFor(request, input, *request.output, false);
    return jobFor(request, input, JoinPath(JoinPath(*request.output, subFolder), fileNameOf(proposed)), true);
}

void addFolder(const ConvertRequest& request, const std::string& folder, BatchPlan& plan) {
    if (request.output && !OutputIsFolder(*request.output))
        throw UsageError(FolderForOneFileText(*request.output, folder));
    const FolderPictures found = PicturesIn(folder, request.recursive);
    for (const FolderFile& picture : found.pictures) {
        if (picture.unreadable)
            plan.jobs.push_back({picture.path, {}, {}, {}, false,
                                 std::make_exception_ptr(Error(UnreadableSubFolderText(picture.unreadable)))});
        else
            plan.jobs.push_back(jobOf(request, picture.path, picture.subFolder));
    }
    plan.earlierPictures += found.earlierPictures;
}

// An add-in converted again may go back in its own place: it is read whole
// before the new one replaces it.
bool isOwnPlace(const PictureJob& job, const std::string& output) {
    return &output == &job.addin && IsAddinFile(job.input) && FileIdentity(job.input) == FileIdentity(output);
}

void refuseOverlaps(const std::vector<PictureJob>& jobs) {
    std::map<std::string, const PictureJob*> inputs;
    for (const PictureJob& job : jobs)
        if (job.input != kStandardStreamName) inputs.emplace(FileIdentity(job.input), &job);
    std::map<std::string, const PictureJob*> written;
    for (const PictureJob& job : jobs) {
        for (const std::string* output : {&job.addin, &job.preview, &job.icon}) {
            if (output->empty() || *output == kStandardStreamName) continue;
            const OutputKind kind = output == &job.addin ? OutputKind::Addin : OutputKind::Picture;
            const std::string identity = FileIdentity(*output);
            if (const auto input = inputs.find(identity); input != inputs.end() && !isOwnPlace(job, *output))
                throw UsageError(WouldWriteOverPictureText(job.input, *output, input->second->input));
            const auto [earlier, added] = written.emplace(identity, &job);
            if (!added) throw UsageError(BothWriteText(earlier->second->input, job.input, *output));
            // A file of the user's own is not lost to an output.
            if (!MayReplace(*output, kind)) throw UsageError(WouldWriteOverText(job.input, *output, kind));
        }
    }
}

}  // namespace

BatchPlan PlanBatch(const ConvertRequest& request) {
    BatchPlan plan;
    for (const std::string& input : request.inputs) {
        if (input == kStandardStreamName) {
            plan.jobs.push_back(jobOf(request, input, {}));
        } else if (IsFolder(input)) {
            addFolder(request, input, plan);
        } else if (const std::error_code failure = ExamineFailure(input)) {
            // Neither a picture nor a folder can be told here, so its name's
            // extension says nothing about it.
            plan.jobs.push_back({input, {}, {}, {}, false, std::make_exception_ptr(Error(UnexaminablePathText(failure)))});
        } else {
            plan.jobs.push_back(jobOf(request, input, {}));
        }
    }
    refuseOverlaps(plan.jobs);
    return plan;
}

}  // namespace greyport
