#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "conversion/document.h"
#include "pipeline/edits.h"
#include "pipeline/import/picture_decoder.h"
#include "pipeline/picture_size.h"
#include "pipeline/settings.h"

namespace greyport {

// The three texts of an add-in: what its file says of itself and where it goes.
struct AddinTexts {
    std::string title;
    std::string description;
    std::string destination;
    friend bool operator==(const AddinTexts&, const AddinTexts&) = default;
};

// How opening a picture ended. message is the information box's text for an
// unknown type and the error text the user sees for a failure.
struct OpenOutcome {
    enum class Kind { Opened, UnknownType, Failed };
    Kind kind;
    std::string message;
};

// How a picture is opened.
struct OpenSettings {
    // Turn a picture upright by its EXIF orientation tag before layout.
    bool autoOrient = false;
};

// One picture's way from its file to an add-in, the same for the window, the
// command-line tool and the tests: open a picture, lay it out and render it
// with the settings the caller hands in, edit it, and assemble and save the
// add-in with the texts. It owns the four grey images, the dither generator
// and the texts; the settings stay with the caller and come in as plain
// values. Failures other than opening are Errors that leave the conversion
// as far as it got.
class Conversion {
public:
    // Pictures of more than maxPicturePixels are refused as too large.
    explicit Conversion(std::int64_t maxPicturePixels = kMaxPicturePixels);

    // Reads the picture at path, chosen by its extension. Opened: the picture
    // replaced the earlier one (not yet laid out) and the texts hold what the
    // file proposes: its name without extension as title (at most 8
    // characters), "Greyscale Picture" for an empty description, and the path
    // with ".adn" as destination. An add-in opened again brings its own title
    // and description, which replace both texts, and is its own
    // destination. A failure while drawing leaves the picture resized, as the
    // import says; otherwise nothing changes.
    OpenOutcome Open(const std::string& path, const OpenSettings& settings = {});
    // The same for a file already in memory, named by path.
    OpenOutcome Open(const std::string& path, FileBytes bytes, const OpenSettings& settings = {});

    // Lays the picture out and renders it. screenShown runs between the screen
    // image and the icon, so a window can show the one before the other.
    void FullRender(const RenderSettings& settings, const std::function<void()>& screenShown = {});
    // The two halves of FullRender.
    void LayOut(StretchMode stretch, const Sampling& sampling = {}) { document_.LayOut(stretch, sampling); }
    void Render(const ToneSettings& tone, const std::function<void()>& screenShown = {});

    // The edits change the picture; the caller renders afterwards.
    void Invert();
    void Rotate(const ProgressFn& progress);

    void SetTexts(AddinTexts texts) { texts_ = std::move(texts); }
    const AddinTexts& texts() const { return texts_; }

    // The add-in file of the current screen image, icon, title and description.
    std::vector<std::uint8_t> Assemble() const;
    // Writes it to the destination; IoError on failure.
    void Save() const;

    // Shows a 4-grey 240 x 120 picture on the screen image until the next render.
    void ShowOnScreen(const Bitmap& picture) { document_.ShowOnScreen(picture); }

    const Bitmap& picture() const { return document_.sourcebitmap(); }
    const Bitmap& layout() const { return document_.layoutbitmap(); }
    const Bitmap& screen() const { return document_.screen(); }
    const Bitmap& ico() const { return document_.ico(); }

private:
    template <class Import>
    OpenOutcome open(const std::string& path, const OpenSettings& settings, Import&& import);
    void proposeTexts(const std::string& path, const std::string& extension, const PictureNotes& notes);

    std::int64_t maxPicturePixels_;
    Document document_;
    AddinTexts texts_;
};

}  // namespace greyport
