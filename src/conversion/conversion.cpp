#include "conversion/conversion.h"

#include <exception>

#include "conversion/error_text.h"
#include "pipeline/icon.h"
#include "pipeline/import/import.h"
#include "pipeline/layout.h"
#include "pipeline/orient.h"
#include "pipeline/tone.h"

namespace greyport {

RenderSettings RoundTripSettings() {
    return {.stretch = StretchMode::None,
            .tone = {.brightness = 128, .contrast = 128, .dither = DitherMode::None, .serpentine = false},
            .sampling = {.resample = Resample::Nearest, .linearLight = false},
            .crop = std::nullopt};
}

Conversion::Conversion(std::int64_t maxPicturePixels) : maxPicturePixels_(maxPicturePixels) {}

OpenOutcome Conversion::Open(const std::string& path, const OpenSettings& settings) {
    return open(path, settings, [&](const std::string& extension, PictureNotes& notes) {
        return ImportPicture(path, extension, images_.sourcebitmap, maxPicturePixels_, &notes);
    });
}

OpenOutcome Conversion::Open(const std::string& path, FileBytes bytes, const OpenSettings& settings) {
    return open(path, settings, [&](const std::string& extension, PictureNotes& notes) {
        return ImportPictureBytes(std::move(bytes), extension, images_.sourcebitmap, maxPicturePixels_, &notes);
    });
}

// The import draws the new picture over the old one in place: a transparent
// GIF keeps the earlier pixels where it is transparent.
template <class Import>
OpenOutcome Conversion::open(const std::string& path, const OpenSettings& settings, Import&& import) {
    try {
        const std::string extension = ExtensionOf(path);
        PictureNotes notes;
        if (import(extension, notes) == ImportOutcome::UnknownType)
            return {OpenOutcome::Kind::UnknownType, UnknownTypeMessage(extension)};
        const std::string damage =
            notes.damagedRow ? DamagedDataText(*notes.damagedRow, images_.sourcebitmap.height()) : std::string();
        if (settings.autoOrient) Orient(images_.sourcebitmap, notes.orientation);
        texts_ = ProposedTexts(std::move(texts_), path, extension, notes);
        proposedTexts_ = ProposedTexts({}, path, extension, notes);
        return {OpenOutcome::Kind::Opened, {}, notes.texts.has_value(), damage};
    } catch (...) {
        return {OpenOutcome::Kind::Failed, FailureText(std::current_exception())};
    }
}

void Conversion::FullRender(const RenderSettings& settings, const std::function<void()>& screenShown) {
    LayOut(settings);
    Render(settings.tone, screenShown);
}

void Conversion::LayOut(const RenderSettings& settings) {
    pictureRect_ = greyport::LayOut(settings.stretch, images_.sourcebitmap, images_.layoutbitmap, settings.sampling,
                                    settings.crop);
}

ToneLevels Conversion::AutoLevels() const { return greyport::AutoLevels(images_.layoutbitmap, pictureRect_); }

void Conversion::Render(const ToneSettings& tone, const std::function<void()>& screenShown) {
    RenderScreen(images_.layoutbitmap, images_.screen, tone, generator_);
    if (screenShown) screenShown();
    DrawIcon(icoCanvas_, images_.screen);
}

void Conversion::Invert() { greyport::Invert(images_.sourcebitmap); }

void Conversion::Rotate(const ProgressFn& progress, Turn turn) { greyport::Rotate(images_.sourcebitmap, progress, turn); }

void Conversion::Apply(PictureEdit edit, const ProgressFn& progress) { ApplyEdit(edit, images_.sourcebitmap, progress); }

void Conversion::ShowOnScreen(const Bitmap& picture) { Canvas(images_.screen).Draw(0, 0, picture); }

}  // namespace greyport
