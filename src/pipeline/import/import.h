#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pipeline/import/picture_decoder.h"
#include "pipeline/reduction.h"
#include "raster/bitmap.h"
#include "vocabulary/picture_memory.h"
#include "vocabulary/picture_size.h"

namespace greyport {

enum class ImportOutcome { Imported, UnknownType };

// The extension of a path: from its last "." after the last "/" to the end,
// dot included, lower-cased in ASCII only; empty without such a dot. On this
// system "\" and ":" are ordinary characters of a file name.
std::string ExtensionOf(const std::string& path);

// Reads the picture at path into sourcebitmap by its (lower-cased) extension,
// one of PictureTypes(); anything else is left untouched and reported as
// UnknownType. A failure is an Error with the user's message;
// failing while loading leaves sourcebitmap as it was, failing while drawing
// leaves it resized, the earlier pixels at the top left and white elsewhere.
// Pictures of more than maxPixels are refused as too large. What the file
// says of itself goes to notes, when given, once the picture is drawn.
//
// With reduce given, a reader that can decodes the picture reduced (see
// PictureDecoder::reduce and reduction.h): choose gets the whole picture's
// width, height and EXIF orientation and gives the largest factor the caller
// takes, and reduction is then what sourcebitmap holds, the whole picture's
// size and the factor it was decoded at; reducible tells whether the reader
// can reduce at all. reading, where given, is told the file's size before
// its bytes are read (for a path; bytes given are in memory already), and
// sized what drawing the picture will hold before its pixels are allocated:
// the caller may wait in either for memory, and may leave sized by an
// exception of its own to let go of the file's bytes and the decoder.
// drawing, where given, is told the rows as they are drawn (RowsDrawn).
struct ImportReduction {
    std::function<int(int width, int height, int orientation)> choose;
    Reduction reduction;
    bool reducible = false;
    std::function<void(std::int64_t fileBytes)> reading = {};
    std::function<void(const PictureMemory& memory)> sized = {};
    RowsDrawn drawing = {};
};
//
// frame (from 1) chooses the frame of an animated GIF or WebP, drawn as the
// animation shows it; one past the picture's frames is refused in words
// with their count.
ImportOutcome ImportPicture(const std::string& path, const std::string& extension, Bitmap& sourcebitmap,
                            std::int64_t maxPixels = kMaxPicturePixels, PictureNotes* notes = nullptr,
                            ImportReduction* reduce = nullptr, int frame = 1);

// The same for a file already in memory.
ImportOutcome ImportPictureBytes(FileBytes bytes, const std::string& extension, Bitmap& sourcebitmap,
                                 std::int64_t maxPixels = kMaxPicturePixels, PictureNotes* notes = nullptr,
                                 ImportReduction* reduce = nullptr, int frame = 1);

// A picture file loaded once, its frames then drawn one after another as
// ImportPicture draws one: in order, each costs only its own part.
class LoadedPicture {
public:
    // Loads the bytes by their (lower-cased) extension; a failure is an
    // Error with the user's message. An extension the import does not know
    // loads nothing: known() is false and nothing may be drawn.
    LoadedPicture(InputBytes bytes, const std::string& extension);
    // The same for the file at path, read only when the extension is known.
    LoadedPicture(const std::string& path, const std::string& extension);

    bool known() const { return decoder_ != nullptr; }
    int frames() const { return decoder_->frameCount(); }
    void Draw(int frame, Bitmap& sourcebitmap, std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce);

private:
    std::unique_ptr<PictureDecoder> decoder_;
    std::int64_t fileBytes_ = 0;  // held by the decoder for every frame
};

}  // namespace greyport
