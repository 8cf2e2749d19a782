#include "conversion/conversion.h"

#include <algorithm>
#include <exception>

#include "addin/addin_file.h"
#include "platform/replace_file.h"
#include "pipeline/drop_proposal.h"
#include "pipeline/import/import.h"
#include "pipeline/orient.h"
#include "conversion/error_text.h"

namespace greyport {

namespace {

// The add-in's text head is read as CR LF-ended and zero-ended lines, so a
// control character from a file name must not reach it.
std::string withoutControlCharacters(std::string text) {
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return text;
}

}  // namespace

Conversion::Conversion(std::int64_t maxPicturePixels) : maxPicturePixels_(maxPicturePixels) {}

OpenOutcome Conversion::Open(const std::string& path, const OpenSettings& settings) {
    return open(path, settings, [&](const std::string& extension, Bitmap& picture, PictureNotes& notes) {
        return ImportPicture(path, extension, picture, maxPicturePixels_, &notes);
    });
}

OpenOutcome Conversion::Open(const std::string& path, FileBytes bytes, const OpenSettings& settings) {
    return open(path, settings, [&](const std::string& extension, Bitmap& picture, PictureNotes& notes) {
        return ImportPictureBytes(std::move(bytes), extension, picture, maxPicturePixels_, &notes);
    });
}

template <class Import>
OpenOutcome Conversion::open(const std::string& path, const OpenSettings& settings, Import&& import) {
    try {
        const std::string extension = ExtensionOf(path);
        PictureNotes notes;
        if (import(extension, document_.images_.sourcebitmap, notes) == ImportOutcome::UnknownType)
            return {OpenOutcome::Kind::UnknownType, UnknownTypeMessage(extension)};
        if (settings.autoOrient) Orient(document_.images_.sourcebitmap, notes.orientation);
        proposeTexts(path, extension, notes);
        return {OpenOutcome::Kind::Opened, {}};
    } catch (...) {
        return {OpenOutcome::Kind::Failed, FailureText(std::current_exception())};
    }
}

// The title and destination are replaced at every opening; a description the
// user has written is kept, unless the file brings its own: the texts of an
// add-in belong to it, and it is saved back in its place.
void Conversion::proposeTexts(const std::string& path, const std::string& extension, const PictureNotes& notes) {
    if (notes.texts) {
        texts_ = {notes.texts->title, notes.texts->description, path};
        return;
    }
    const DropProposal proposal = ProposeFor(path, extension);
    texts_.title = withoutControlCharacters(proposal.title);
    if (texts_.description.empty()) texts_.description = kDefaultDescription;
    texts_.destination = proposal.destination;
}

void Conversion::FullRender(const RenderSettings& settings, const std::function<void()>& screenShown) {
    LayOut(settings.stretch, settings.sampling);
    Render(settings.tone, screenShown);
}

void Conversion::Render(const ToneSettings& tone, const std::function<void()>& screenShown) {
    document_.RenderScreen(tone);
    if (screenShown) screenShown();
    document_.RenderIcon();
}

void Conversion::Invert() { document_.Invert(); }

void Conversion::Rotate(const ProgressFn& progress) { document_.Rotate(progress); }

std::vector<std::uint8_t> Conversion::Assemble() const {
    return AssembleAddin(texts_.title, texts_.description, document_.ico(), document_.screen());
}

void Conversion::Save() const { ReplaceFile(texts_.destination, Assemble()); }

}  // namespace greyport
