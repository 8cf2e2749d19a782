#include "conversion/conversion.h"

#include <exception>
#include <optional>
#include <utility>

#include "conversion/error_text.h"
#include "pipeline/auto_levels.h"
#include "pipeline/icon.h"
#include "pipeline/import/import.h"
#include "pipeline/layout.h"
#include "pipeline/orient.h"
#include "pipeline/tone.h"

namespace greyport {

RenderSettings RoundTripSettings(const ScreenGreys& greys) {
    return {.stretch = StretchMode::None,
            .tone = {.brightness = 128,
                     .contrast = 128,
                     .dither = DitherMode::None,
                     .serpentine = false,
                     .greys = greys},
            .sampling = {.resample = Resample::Nearest, .linearLight = false},
            .crop = std::nullopt};
}

Conversion::Conversion(std::int64_t maxPicturePixels) : maxPicturePixels_(maxPicturePixels) {}

namespace {

// The reduction the import takes of a picture: the area layout's, from the
// picture's size as the file gives it and its turns before the layout; the
// whole picture without one.
ImportReduction reductionFor(bool autoOrient, const std::optional<AreaLayout>& areaLayout) {
    if (!areaLayout) return {[](int, int, int) { return 1; }, {}, false};
    return {[autoOrient, layout = *areaLayout](int width, int height, int orientation) {
                const bool orientTurns = autoOrient && orientation >= 5 && orientation <= 8;
                if (orientTurns != layout.turned) std::swap(width, height);
                return LayoutReduction(layout.stretch, layout.crop, width, height);
            },
            {},
            false};
}

}  // namespace

OpenOutcome Conversion::Open(const std::string& path, const OpenSettings& settings,
                             const std::optional<AreaLayout>& areaLayout) {
    return open({path, std::nullopt, settings.autoOrient, settings.frame}, settings, areaLayout, true,
                [&](Bitmap& picture, PictureNotes& notes, ImportReduction& reduce) {
                    return ImportPicture(path, ExtensionOf(path), picture, maxPicturePixels_, &notes, &reduce,
                                         settings.frame);
                });
}

OpenOutcome Conversion::Open(const std::string& path, FileBytes bytes, const OpenSettings& settings,
                             const std::optional<AreaLayout>& areaLayout) {
    return open({path, bytes, settings.autoOrient, settings.frame}, settings, areaLayout, false,
                [&](Bitmap& picture, PictureNotes& notes, ImportReduction& reduce) {
                    return ImportPictureBytes(std::move(bytes), ExtensionOf(path), picture, maxPicturePixels_, &notes,
                                              &reduce, settings.frame);
                });
}

OpenOutcome Conversion::openFrame(PictureFrames& frames, int frame, const OpenSettings& settings,
                                  const std::optional<AreaLayout>& areaLayout) {
    // The frames hold their file's bytes from one frame to the next: a
    // frame waits for its share with them, as bytes handed over do.
    return open({frames.name(), std::nullopt, settings.autoOrient, frame}, settings, areaLayout, false,
                [&](Bitmap& picture, PictureNotes& notes, ImportReduction& reduce) {
                    if (!frames.loaded().known()) return ImportOutcome::UnknownType;
                    frames.loaded().Draw(frame, picture, maxPicturePixels_, &notes, &reduce);
                    return ImportOutcome::Imported;
                });
}

// The import draws the new picture over the old one in place: a transparent
// GIF keeps the earlier pixels where it is transparent.
template <class Import>
OpenOutcome Conversion::open(Source source, const OpenSettings& settings, const std::optional<AreaLayout>& areaLayout,
                             bool readsFile, Import&& import) {
    ImportReduction reduce = reductionFor(settings.autoOrient, areaLayout);
    reduce.drawing = drawing_;
    if (budget_) shareMemory(reduce, settings.autoOrient, readsFile);
    // Once the file is loaded, its picture is drawn (or a draw fails half-way)
    // in place of the earlier one, which no longer counts: from then on the
    // conversion holds the new picture, with what it stands for and where it
    // came from. A file that fails before keeps the earlier picture as it was.
    const auto takeNewPicture = [&] {
        if (reduce.reduction.width == 0) return;
        source_ = std::move(source);
        edits_ = {};
        areaReduction_.reset();
        reducible_ = reduce.reducible;
        reduction_ = reduce.reduction;
    };
    const std::string path = source.path;
    try {
        const std::string extension = ExtensionOf(path);
        PictureNotes notes;
        ImportOutcome imported;
        for (;;) {
            try {
                imported = import(images_.sourcebitmap, notes, reduce);
                break;
            } catch (const WaitForMemory& wait) {
                // The file's bytes and the decoder are let go: wait for the
                // whole share holding nothing, then read the file again.
                share_ = budget_->Take(wait.bytes);
            }
        }
        if (imported == ImportOutcome::UnknownType) return {OpenOutcome::Kind::UnknownType, UnknownTypeText(extension)};
        takeNewPicture();
        // Told in the whole picture's rows, whatever reduction it was decoded at.
        const std::string damage =
            notes.damagedRow ? DamagedDataText(*notes.damagedRow * reduction_.factor, reduction_.height) : std::string();
        if (settings.autoOrient) orient(images_.sourcebitmap, reduction_, notes.orientation);
        texts_ = ProposedTexts(std::move(texts_), path, extension, notes);
        proposedTexts_ = ProposedTexts({}, path, extension, notes);
        return {OpenOutcome::Kind::Opened, {}, notes.texts.has_value(), damage, notes.frames};
    } catch (...) {
        takeNewPicture();
        return {OpenOutcome::Kind::Failed, FailureText(std::current_exception())};
    }
}

// The picture's share is taken in two steps. Before a file is read, a
// share of its size: the bytes are then counted from the moment they are
// held. Once the picture's size is known, the share grows to all it will
// hold if that fits at once; if not, the conversion leaves the import,
// giving back the bytes with the share, and waits for the whole share
// holding nothing, so that no conversion waits on another. Bytes handed
// over are held already, and are waited with.
void Conversion::shareMemory(ImportReduction& reduce, bool autoOrient, bool readsFile) {
    reduce.reading = [this](std::int64_t fileBytes) {
        // Held already: the earlier picture's share, or the whole share
        // waited for, which the next step makes what this picture takes.
        if (share_.bytes() >= fileBytes || budget_->TryGrow(share_, fileBytes)) return;
        share_.reset();
        share_ = budget_->Take(fileBytes);
    };
    reduce.sized = [this, autoOrient, readsFile](const PictureMemory& memory) {
        const bool orientTurns = autoOrient && memory.orientation >= 5 && memory.orientation <= 8;
        const std::int64_t bytes = PictureShare(memory, editsTurn_ || orientTurns);
        if (budget_->TryGrow(share_, bytes)) return;
        share_.reset();
        if (readsFile) throw WaitForMemory{bytes};
        share_ = budget_->Take(bytes);
    };
}

void Conversion::ContinueFrom(const Conversion& shown) {
    images_ = shown.images_;
    pictureRect_ = shown.pictureRect_;
    generator_ = shown.generator_;
    texts_ = shown.texts_;
}

void Conversion::orient(Bitmap& picture, Reduction& reduction, int orientation) {
    reduction = Oriented(reduction, orientation, picture.width(), picture.height());
    Orient(picture, orientation);
}

// The picture opened decoded again at the factor, turned upright as it was
// and edited as the picture has been since.
void Conversion::decodeForArea(int factor) {
    areaReduction_.reset();
    ImportReduction reduce{[factor](int, int, int) { return factor; }, {}, false};
    PictureNotes notes;
    const std::string extension = ExtensionOf(source_.path);
    if (source_.bytes)
        ImportPictureBytes(*source_.bytes, extension, areaPicture_, maxPicturePixels_, &notes, &reduce, source_.frame);
    else
        ImportPicture(source_.path, extension, areaPicture_, maxPicturePixels_, &notes, &reduce, source_.frame);
    Reduction reduction = reduce.reduction;
    if (source_.autoOrient) orient(areaPicture_, reduction, notes.orientation);
    for (const PictureEdit edit : edits_.sequence()) {
        reduction = ReductionAfter(edit, reduction, areaPicture_.width(), areaPicture_.height());
        ApplyEdit(edit, areaPicture_);
    }
    areaReduction_ = reduction;
}

// Under area sampling, the picture at the reduction the settings call for
// (LayoutReduction), as a conversion opened for them would hold it; a
// picture held whole is decoded again for it once, and kept beside the
// whole one for the next area layout.
std::pair<const Bitmap&, Reduction> Conversion::pictureFor(const RenderSettings& settings) {
    if (settings.sampling.resample != Resample::Area || !reducible_) return {images_.sourcebitmap, reduction_};
    const int factor = LayoutReduction(settings.stretch, settings.crop, reduction_.width, reduction_.height);
    if (factor == reduction_.factor) return {images_.sourcebitmap, reduction_};
    if (!areaReduction_ || areaReduction_->factor != factor) decodeForArea(factor);
    return {areaPicture_, *areaReduction_};
}

void Conversion::FullRender(const RenderSettings& settings, const std::function<void()>& screenShown) {
    LayOut(settings);
    Render(settings.tone, screenShown);
}

void Conversion::LayOut(const RenderSettings& settings) {
    const auto [source, reduction] = pictureFor(settings);
    pictureRect_ =
        greyport::LayOut(settings.stretch, source, reduction, images_.layoutbitmap, settings.sampling, settings.crop);
}

ToneLevels Conversion::AutoLevels() const { return greyport::AutoLevels(images_.layoutbitmap, pictureRect_); }

void Conversion::Render(const ToneSettings& tone, const std::function<void()>& screenShown) {
    RenderScreen(images_.layoutbitmap, images_.screen, tone, generator_);
    if (screenShown) screenShown();
    DrawIcon(icoCanvas_, images_.screen);
}

void Conversion::Invert() { Apply(PictureEdit::Invert); }

void Conversion::Rotate(const ProgressFn& progress, Turn turn) {
    Apply(turn == Turn::Clockwise ? PictureEdit::TurnClockwise : PictureEdit::TurnCounterClockwise, progress);
}

void Conversion::Apply(PictureEdit edit, const ProgressFn& progress) {
    const Reduction after =
        ReductionAfter(edit, reduction_, images_.sourcebitmap.width(), images_.sourcebitmap.height());
    ApplyEdit(edit, images_.sourcebitmap, progress);
    reduction_ = after;
    std::vector<PictureEdit> since = edits_.sequence();
    since.push_back(edit);
    edits_ = ReduceEdits(since);
    if (areaReduction_) {
        areaReduction_ = ReductionAfter(edit, *areaReduction_, areaPicture_.width(), areaPicture_.height());
        ApplyEdit(edit, areaPicture_);
    }
}

void Conversion::ShowOnScreen(const Bitmap& picture) { Canvas(images_.screen).Draw(0, 0, picture); }

}  // namespace greyport
