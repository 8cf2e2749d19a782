#include "cli/convert.h"

#include <exception>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "conversion/addin_text_rule.h"
#include "conversion/area_layout.h"
#include "conversion/conversion.h"
#include "conversion/error_text.h"
#include "conversion/output_files.h"
#include "conversion/picture_files.h"
#include "conversion/picture_frames.h"
#include "conversion/standard_input.h"
#include "conversion/write_failure.h"
#include "platform/paths.h"
#include "platform/standard_streams.h"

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

// The add-in's bytes to standard output (-o -), or to its file.
void writeAddin(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path == kStandardStreamName)
        WriteTo(StandardStream::Output, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    else
        WriteOutput(path, bytes, OutputKind::Addin);
}

// The add-in goes where the job says, whatever the picture proposes.
void writeJob(const PictureJob& job, const ConvertRequest& request, Conversion& conversion) {
    AddinTexts texts = conversion.texts();
    texts.destination = job.addin;
    conversion.SetTexts(texts);
    if (job.makeFolder) MakeFoldersFor(job.addin);  // a folder that cannot be made fails the save
    std::vector<Output> outputs = {{job.addin, [&] { writeAddin(job.addin, conversion.Assemble()); }}};
    if (!job.preview.empty())
        outputs.push_back({job.preview, [&] {
                               WriteOutput(job.preview, conversion.PreviewPng(request.previewScale),
                                           OutputKind::Picture);
                           }});
    if (!job.icon.empty())
        outputs.push_back({job.icon, [&] { WriteOutput(job.icon, conversion.IconPng(), OutputKind::Picture); }});
    writeAll(outputs);
}

// A file not opened fails the job with the text its outcome has for it.
void checkOpened(const OpenOutcome& opened, const ConvertRequest& request) {
    if (opened.kind != OpenOutcome::Kind::Opened) throw Error(opened.message);
    if (request.strict && !opened.damage.empty()) throw Error(StrictDamageText(opened.damage));
}

// The files of frame number (from 1) of an animation: NAME-001.adn and the
// pictures beside it.
PictureJob frameJob(const PictureJob& job, int number) {
    // Formatted rather than joined: GCC 12 at -O3 warns falsely
    // (-Wrestrict) of "-" + std::string(...) here.
    char digits[16];
    std::snprintf(digits, sizeof digits, "-%03d", number);
    const std::string suffix = digits;
    const auto numbered = [&](const std::string& path, std::string_view ending) {
        return path.empty() ? path : path.substr(0, path.size() - ending.size()) + suffix + std::string(ending);
    };
    PictureJob frame = job;
    frame.addin = numbered(job.addin, IsAddinFile(job.addin) ? kAddinExtension : "");
    frame.preview = numbered(job.preview, ".png");
    frame.icon = numbered(job.icon, ".icon.png");
    return frame;
}

// Every frame in turn, each a fresh conversion of its own; the first
// damaged one is told.
PictureOutcome convertFrames(const PictureJob& job, const ConvertRequest& request, MemoryBudget& budget) {
    std::optional<PictureFrames> frames;
    if (job.input == kStandardStreamName) {
        StandardInputPicture picture = ReadStandardInputPicture();
        frames.emplace(picture.name, std::move(picture.bytes));
    } else {
        frames.emplace(job.input);
    }
    const int count = std::min(frames->count(), kMostFramesConverted);
    std::string damage;
    for (int number = 1; number <= count; ++number) {
        Conversion conversion;
        conversion.ShareMemory(budget);
        const OpenOutcome opened = conversion.Convert(*frames, number, request.command);
        checkOpened(opened, request);
        if (damage.empty() && !opened.damage.empty()) damage = FrameDamageText(number, opened.damage);
        AddinTexts texts = conversion.texts();
        texts.title = NumberedTitle(texts.title, number, count);
        conversion.SetTexts(texts);
        writeJob(frameJob(job, number), request, conversion);
    }
    if (frames->count() > count) throw Error(FramesLeftOutText(count, frames->count()));
    return {nullptr, damage};
}

// A fresh conversion per picture, so that a Random render matches the
// window's first one after start whatever ran before or beside it.
PictureOutcome convertOne(const PictureJob& job, const ConvertRequest& request, MemoryBudget& budget) {
    Conversion conversion;
    conversion.ShareMemory(budget);
    const OpenOutcome opened = [&] {
        if (job.input != kStandardStreamName) return conversion.Convert(job.input, request.command);
        StandardInputPicture picture = ReadStandardInputPicture();
        return conversion.Convert(picture.name, std::move(picture.bytes), request.command);
    }();
    checkOpened(opened, request);
    writeJob(job, request, conversion);
    return {nullptr, opened.damage};
}

}  // namespace

PictureOutcome ConvertPicture(const PictureJob& job, const ConvertRequest& request, MemoryBudget& budget) {
    if (job.failure) return {job.failure, {}};
    try {
        return request.frames ? convertFrames(job, request, budget) : convertOne(job, request, budget);
    } catch (...) {
        return {std::current_exception(), {}};
    }
}

}  // namespace greyport
