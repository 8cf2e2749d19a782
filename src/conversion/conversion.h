#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/addin_texts.h"
#include "conversion/area_layout.h"
#include "conversion/dither_gallery.h"
#include "conversion/memory_budget.h"
#include "conversion/picture_command.h"
#include "conversion/picture_edit.h"
#include "conversion/picture_frames.h"
#include "conversion/settings.h"
#include "raster/canvas.h"
#include "vocabulary/dither_generator.h"
#include "vocabulary/file_bytes.h"
#include "vocabulary/grey_images.h"
#include "vocabulary/picture_size.h"
#include "vocabulary/progress.h"
#include "vocabulary/quarter_turn.h"
#include "vocabulary/reduction_squares.h"
#include "vocabulary/rows_drawn.h"
#include "vocabulary/tone_levels.h"

namespace greyport {

// The import's own, named by the conversion's private parts only.
struct ImportReduction;

// How opening a picture ended. message is the information box's text for an
// unknown type and the error text the user sees for a failure. addin tells
// that the picture opened is an add-in's own screen, which renders back to
// itself with RoundTripSettings.
struct OpenOutcome {
    enum class Kind { Opened, UnknownType, Failed };
    Kind kind;
    std::string message;
    bool addin = false;
    // Opened from data that broke off or was damaged: where, in words
    // ("damaged data from row 58 of 120 on"); empty for a sound file.
    std::string damage = {};
    // The frames of the picture opened, more than 1 for an animation.
    int frames = 1;
};

// The settings under which an add-in opened again saves back its own screen
// and icon, byte for byte: its 240 x 120 four-grey screen placed as it is
// (stretch None, nearest sampling, no linear light), greys kept (brightness
// and contrast 128) and no dither. A front end shows them once an add-in is
// opened, so that what it saves is what was opened unless the user changes
// them. The screen's greys are those given, as they belong to the
// organiser: dither None does not use them, but the screen image shows them.
RenderSettings RoundTripSettings(const ScreenGreys& greys = {});

// How a picture is opened.
struct OpenSettings {
    // Turn a picture upright by its EXIF orientation tag before layout, so
    // a photo is not shown on its side; false keeps the stored order. A
    // picture without the tag is the same either way.
    bool autoOrient = true;
    // The frame of an animated GIF or WebP, from 1, as the animation shows
    // it; one past its frames fails, saying how many there are.
    int frame = 1;
};

// One picture's way from its file to an add-in, the same for the window, the
// command-line tool and the tests: open a picture, render it with the
// settings the caller hands in, edit it, and assemble and save the add-in
// with the texts, and the screen and icon as PNG pictures. It owns the four
// grey images, the dither generator and the texts; the settings stay with
// the caller and come in as plain values each time. Failures other than
// opening are Errors that leave the conversion as far as it got.
class Conversion {
public:
    // Pictures of more than maxPicturePixels are refused as too large.
    explicit Conversion(std::int64_t maxPicturePixels = kMaxPicturePixels);
    // The icon's canvas draws on the conversion's own icon.
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // A conversion that goes on from where another stands, to open the next
    // picture into while that one is still shown: it holds a copy of its
    // four images (the next picture is drawn over its picture) and its
    // layout, its dither generator and its texts.
    void ContinueFrom(const Conversion& shown);
    // Told the rows of each picture opened from now on as they are drawn
    // (RowsDrawn): for progress, and to stop an open by throwing, which
    // fails it as a draw failing there does.
    void WatchDrawing(RowsDrawn drawing) { drawing_ = std::move(drawing); }

    // From the next picture opened on, this conversion takes the picture's
    // share of the budget (PictureShare) once its size is known, waiting
    // there as long as the budget says, and holds it while it holds the
    // picture: how a batch keeps pictures converted side by side within
    // memory. The budget outlives the conversion.
    void ShareMemory(MemoryBudget& budget) { budget_ = &budget; }

    // Reads the picture at path, chosen by its extension. Opened: the picture
    // replaced the earlier one (not yet laid out) and the texts hold what the
    // file proposes (ProposedTexts). A failure while drawing leaves the
    // picture resized, as the import says; otherwise nothing changes.
    //
    // With an area layout, a JPEG is decoded at the largest reduction that
    // leaves that layout at least the pixels it lays out (LayoutReduction),
    // for a fraction of the work; it can then be rendered only with that
    // layout's stretch mode, crop and area sampling. Without one, the whole
    // picture is decoded, and an area render of it decodes it again reduced
    // as an opening for that render's layout would, once for each reduction
    // asked for.
    OpenOutcome Open(const std::string& path, const OpenSettings& settings = {},
                     const std::optional<AreaLayout>& areaLayout = std::nullopt);
    // The same for a file's bytes handed over in memory, as a browser hands
    // over a chosen file: path only names it, for its type and the texts,
    // and no file is read.
    OpenOutcome Open(const std::string& path, FileBytes bytes, const OpenSettings& settings = {},
                     const std::optional<AreaLayout>& areaLayout = std::nullopt);

    // Lays the picture (its crop, if the settings give one) out on the
    // screen by the stretch mode and sampling, then renders. screenShown
    // runs between the screen image and the icon, so a window can show the
    // one before the other. A crop not inside the picture is an Error.
    void FullRender(const RenderSettings& settings, const std::function<void()>& screenShown = {});
    // The layout alone, for a tone chosen from it (AutoLevels) before the
    // one render.
    void LayOut(const RenderSettings& settings);
    // The tone positions that spread the greys of the picture's own pixels
    // in the last layout from black to white (see auto_levels.h).
    ToneLevels AutoLevels() const;
    // Lays the picture out with the settings and gives back their tone with
    // the brightness and contrast AutoLevels chooses from that layout, to
    // render with or to show.
    ToneSettings LayOutAutoLevelled(const RenderSettings& settings);
    // Renders the laid-out picture again with another tone: the screen
    // image, screenShown, then the icon.
    void Render(const ToneSettings& tone, const std::function<void()>& screenShown = {});
    // The laid-out picture rendered with the tone under every dither, one
    // tile each in the order of the dithers table (GalleryTone), for a front
    // end to compare them. Nothing of the conversion changes: what it saves
    // and what its next render shows are as they were.
    std::vector<GalleryTile> DitherGallery(const ToneSettings& tone) const;

    // A whole conversion as a command asks it: opens the picture (turned
    // upright if asked), makes the edits, lays it out and renders with the
    // command's settings for it (SettingsFor; with auto levels, the tone
    // chosen from the layout) and takes the command's texts where it gives
    // them. The add-in and its previews are then Assemble's and PreviewPng's.
    // Opening ends as Open says; a later failure is an Error.
    OpenOutcome Convert(const std::string& path, const PictureCommand& command);
    // The same for a file's bytes handed over in memory (Open).
    OpenOutcome Convert(const std::string& path, FileBytes bytes, const PictureCommand& command);
    // The same for frame (from 1, in place of the command's) of a picture
    // read once for all its frames. The picture is laid out as it was
    // opened for, so it is never read again.
    OpenOutcome Convert(PictureFrames& frames, int frame, const PictureCommand& command);

    // The edits change the picture; the caller renders afterwards.
    void Invert();
    void Rotate(const ProgressFn& progress, Turn turn = Turn::CounterClockwise);
    void Apply(PictureEdit edit, const ProgressFn& progress = {});

    // Shows a 4-grey 240 x 120 picture on the screen image until the next
    // render, as the window does with its prompt before the first picture.
    void ShowOnScreen(const Bitmap& picture);

    void SetTexts(AddinTexts texts) { texts_ = std::move(texts); }
    const AddinTexts& texts() const { return texts_; }
    // The texts the last picture opened proposes on its own, whatever was
    // written before: those greyport-cli takes where it is given none.
    const AddinTexts& proposedTexts() const { return proposedTexts_; }

    // The add-in file of the current screen image, icon, title and description.
    std::vector<std::uint8_t> Assemble() const;
    // Writes it to the destination; IoError on failure.
    void Save() const;

    // A PNG file of the screen image in the greys its levels show (those of
    // the last render's tone: 0, 85, 170 and 255 unless measured), every
    // pixel a scale x scale block (scale 1 or more), and of the icon in
    // black and white.
    std::vector<std::uint8_t> PreviewPng(int scale = 1) const;
    std::vector<std::uint8_t> IconPng() const;
    // Write them to path the same safe way as the add-in; IoError on failure.
    void SavePreviewPng(const std::string& path, int scale = 1) const;
    void SaveIconPng(const std::string& path) const;

    const Bitmap& picture() const { return images_.sourcebitmap; }
    const Bitmap& layout() const { return images_.layoutbitmap; }
    const Bitmap& screen() const { return images_.screen; }
    const Bitmap& ico() const { return images_.ico; }

private:
    // The picture opened: its file, or its bytes when handed over, and
    // whether it was turned upright.
    struct Source {
        std::string path;
        std::optional<FileBytes> bytes;
        bool autoOrient = false;
        int frame = 1;
    };

    // What Convert does once the picture is open.
    void convertOpened(const PictureCommand& command, bool addin);
    OpenOutcome openFrame(PictureFrames& frames, int frame, const OpenSettings& settings,
                          const std::optional<AreaLayout>& areaLayout);
    // readsFile: the import reads the file itself, so that a wait for
    // memory may let go of its bytes and read them again.
    template <class Import>
    OpenOutcome open(Source source, const OpenSettings& settings, const std::optional<AreaLayout>& areaLayout,
                     bool readsFile, Import&& import);
    static void orient(Bitmap& picture, Reduction& reduction, int orientation);
    void decodeForArea(int factor);
    void shareMemory(ImportReduction& reduce, bool autoOrient, bool readsFile);
    // Thrown out of the import to wait for a share holding nothing.
    struct WaitForMemory {
        std::int64_t bytes;
    };
    std::pair<const Bitmap&, Reduction> pictureFor(const RenderSettings& settings);

    std::int64_t maxPicturePixels_;
    MemoryBudget* budget_ = nullptr;
    MemoryBudget::Share share_;  // the picture's, while it is held
    bool editsTurn_ = false;     // the edits Convert applies after the open turn the picture
    GreyImages images_;
    Reduction reduction_;  // what sourcebitmap stands for
    bool reducible_ = false;  // its reader can decode it reduced
    Source source_;
    ReducedEdits edits_;  // made since it was opened
    // The picture decoded again reduced for an area layout, and what it
    // stands for; none until one is needed.
    Bitmap areaPicture_;
    std::optional<Reduction> areaReduction_;
    Rect pictureRect_;  // where the last layout drew the picture
    Canvas icoCanvas_{images_.ico};
    DitherGenerator generator_;
    RowsDrawn drawing_;
    AddinTexts texts_;
    AddinTexts proposedTexts_;
};

}  // namespace greyport
