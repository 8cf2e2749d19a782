#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pipeline/import/picture_decoder.h"
#include "pipeline/picture_size.h"
#include "pipeline/reduction.h"
#include "raster/bitmap.h"

namespace greyport {

enum class ImportOutcome { Imported, UnknownType };

// What drawing a picture holds: its pixels, width x height 8-bit as drawn
// (reduced, where it is), the file's bytes and the decoder's own buffers
// (PictureDecoder::workingBytes); and its EXIF orientation.
struct PictureMemory {
    int width = 0;
    int height = 0;
    std::int64_t fileBytes = 0;
    std::int64_t decoderBytes = 0;
    int orientation = 1;
};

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
ImportOutcome ImportPicture(const std::string& path, const std::string& extension, Bitmap& sourcebitmap,
                            std::int64_t maxPixels = kMaxPicturePixels, PictureNotes* notes = nullptr,
                            ImportReduction* reduce = nullptr);

// The same for a file already in memory.
ImportOutcome ImportPictureBytes(FileBytes bytes, const std::string& extension, Bitmap& sourcebitmap,
                                 std::int64_t maxPixels = kMaxPicturePixels, PictureNotes* notes = nullptr,
                                 ImportReduction* reduce = nullptr);

}  // namespace greyport
