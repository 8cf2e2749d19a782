#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "pipeline/import/picture_target.h"
#include "platform/file_input.h"
#include "raster/bitmap.h"
#include "vocabulary/file_bytes.h"
#include "vocabulary/picture_notes.h"

namespace greyport {

// The bytes a decoder reads, together with what keeps them valid: a file's
// contents, or bytes held in memory (made by tests, handed over by the fuzzer).
// A decoder that reads its file again when drawn keeps this as long as it lives.
class InputBytes {
public:
    InputBytes(FileContents file) : owner_(std::move(file)) {}
    InputBytes(FileBytes bytes) : owner_(std::move(bytes)) {}

    std::span<const std::uint8_t> span() const {
        if (const auto* file = std::get_if<FileContents>(&owner_)) return file->bytes();
        return std::get<FileBytes>(owner_);
    }

private:
    std::variant<FileContents, FileBytes> owner_;
};

// A picture file that has been loaded and can be drawn. Loading (the
// reader's Load function) checks the file and may fail without changing
// anything; drawing happens once the import has sized the target and may
// still fail.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the picture unscaled with its top left at (0, 0) into an 8-bit
    // 256-grey target of at least width() x height() (else std::logic_error),
    // matching every colour to its grey, white where the file gives no pixel.
    // Returns the row in which the data broke, if it did. drawing, where
    // given, is told each row drawn (PictureTarget).
    std::optional<int> drawInto(Bitmap& target, const RowsDrawn& drawing = {}) {
        PictureTarget picture(target, width(), height(), drawing);
        draw(picture);
        picture.Finish();
        return picture.damagedRow();
    }
    // Known once loaded.
    virtual PictureNotes notes() const { return {}; }
    // Asks for the picture reduced by factor (2, 4 or 8) each way, before it
    // is drawn, for a caller that averages it down further anyway: each
    // pixel then the mean of a factor x factor square of the whole picture's
    // (the last ones of a row or column of what is left). width() and
    // height() become the reduced picture's. Returns the factor the reader
    // will draw at: 1 when it cannot reduce.
    virtual int reduce(int /*factor*/) { return 1; }
    // Whether reduce can reduce at all.
    virtual bool reducible() const { return false; }
    // The frames of an animation; 1 for a still picture.
    virtual int frameCount() const { return 1; }
    // From the next draw on, draws frame index (from 0, below frameCount())
    // as the animation shows it. A reader that composes frames keeps what it
    // composed, so frames drawn in order each cost only their own part.
    virtual void chooseFrame(int /*index*/) {}
    // The most memory of the decoder's own, beyond the target and the
    // file's bytes, that drawing holds at once: whole-picture buffers of the
    // library underneath (row buffers are left out). Known once loaded and
    // reduced.
    virtual std::int64_t workingBytes() const { return 0; }

private:
    // The reader's own part: its pixels and its errors.
    virtual void draw(PictureTarget& picture) = 0;
};

}  // namespace greyport
