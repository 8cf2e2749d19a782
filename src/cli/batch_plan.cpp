#include "cli/batch_plan.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "cli/command_line.h"
#include "cli/picture_folder.h"
#include "pipeline/drop_proposal.h"
#include "pipeline/import/import.h"

namespace greyport {

namespace fs = std::filesystem;

namespace {

// The add-in's path without ".adn", for the pictures written beside it.
std::string withoutAddinExtension(const std::string& addin) {
    const std::string extension = ExtensionOf(addin);
    return extension == ".adn" ? addin.substr(0, addin.size() - extension.size()) : addin;
}

PictureJob jobFor(const ConvertRequest& request, std::string input, std::string addin, bool makeFolder) {
    PictureJob job{std::move(input), std::move(addin), {}, {}, makeFolder};
    const std::string stem = withoutAddinExtension(job.addin);
    if (request.preview) job.preview = stem + ".png";
    if (request.icon) job.icon = stem + ".icon.png";
    return job;
}

std::string proposedAddin(const std::string& input) { return ProposeFor(input, ExtensionOf(input)).destination; }

// Where the add-in of a picture goes: beside it, or in the output folder
// under the picture's sub-folder of the folder it was found in.
PictureJob jobOf(const ConvertRequest& request, const std::string& input, const fs::path& subFolder) {
    const std::string proposed = proposedAddin(input);
    if (!request.output) return jobFor(request, input, proposed, false);
    if (!OutputIsFolder(*request.output)) return jobFor(request, input, *request.output, false);
    const fs::path name = fs::path(proposed).filename();
    return jobFor(request, input, (fs::path(*request.output) / subFolder / name).string(), true);
}

void addFolder(const ConvertRequest& request, const std::string& folder, std::vector<PictureJob>& jobs) {
    if (request.output && !OutputIsFolder(*request.output))
        throw UsageError("-o " + *request.output + " names one file, but " + folder +
                         " is a folder; give -o a folder ending in / to hold its add-ins");
    std::vector<fs::path> pictures;
    try {
        pictures = PicturesIn(folder, request.recursive);
    } catch (const fs::filesystem_error& e) {
        throw UsageError("cannot read the folder " + e.path1().string() + ": " + e.code().message());
    }
    for (const fs::path& picture : pictures)
        jobs.push_back(jobOf(request, (fs::path(folder) / picture).string(), picture.parent_path()));
}

// The same file for two spellings of its path, as far as can be told before
// anything is written.
fs::path identityOf(const std::string& path) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    const fs::path canonical = fs::weakly_canonical(absolute, ignored);
    return canonical.empty() ? absolute.lexically_normal() : canonical;
}

// An add-in converted again may go back in its own place: it is read whole
// before the new one replaces it.
bool isOwnPlace(const PictureJob& job, const std::string& output) {
    return &output == &job.addin && ExtensionOf(job.input) == ".adn" && identityOf(job.input) == identityOf(output);
}

void refuseOverlaps(const std::vector<PictureJob>& jobs) {
    std::map<fs::path, const PictureJob*> inputs;
    for (const PictureJob& job : jobs) inputs.emplace(identityOf(job.input), &job);
    std::map<fs::path, const PictureJob*> written;
    for (const PictureJob& job : jobs) {
        for (const std::string* output : {&job.addin, &job.preview, &job.icon}) {
            if (output->empty()) continue;
            const fs::path identity = identityOf(*output);
            if (const auto input = inputs.find(identity); input != inputs.end() && !isOwnPlace(job, *output))
                throw UsageError(job.input + " would write " + *output + " over the picture " + input->second->input);
            const auto [earlier, added] = written.emplace(identity, &job);
            if (!added) throw UsageError(earlier->second->input + " and " + job.input + " would both write " + *output);
        }
    }
}

}  // namespace

std::vector<PictureJob> PlanBatch(const ConvertRequest& request) {
    std::vector<PictureJob> jobs;
    for (const std::string& input : request.inputs) {
        if (fs::is_directory(input))
            addFolder(request, input, jobs);
        else
            jobs.push_back(jobOf(request, input, {}));
    }
    refuseOverlaps(jobs);
    return jobs;
}

}  // namespace greyport
