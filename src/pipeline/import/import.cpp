/*
 * Turns a picture file into a drawn bitmap through the loader its extension selects. One-shot
 * imports and LoadedPicture meet in drawPicture, which checks and chooses the frame before
 * drawFrame settles the size, sizes the bitmap and has the decoder fill it. The file's size is
 * measured before its bytes move into the loader and travels beside the decoder. Null notes or
 * reduce leave out the reports they would carry.
 */
#include "pipeline/import/import.h"

#include <memory>
#include <string>
#include <utility>

#include "pipeline/import/picture_types.h"
#include "platform/error.h"
#include "platform/file_input.h"
#include "vocabulary/picture_size.h"

namespace greyport {

namespace {

void drawFrame(PictureDecoder& decoder, std::int64_t fileBytes, Bitmap& sourcebitmap, std::int64_t maxPixels,
               PictureNotes* notes, ImportReduction* reduce) {
    const int width = decoder.width(), height = decoder.height();
    CheckPictureSize(width, height, maxPixels);
    if (reduce) {
        const int orientation = decoder.notes().orientation;
        const int factor = reduce->choose(width, height, orientation);
        // A factor of 1 or less leaves the decoder alone and records 1; otherwise what reduce
        // returns is recorded, not what was asked. A JPEG 1001 pixels wide given factor 8 records
        // 8 and 1001, while decoder.width() becomes (1001 + 7) / 8 = 126.
        reduce->reduction = {factor > 1 ? decoder.reduce(factor) : 1, width, height, 0, 0};
        reduce->reducible = decoder.reducible();
        if (reduce->sized)
            reduce->sized({decoder.width(), decoder.height(), fileBytes, decoder.workingBytes(), orientation});
    }
    // Width and height at once: one after the other would first allocate
    // the new width times the old height.
    sourcebitmap.setSize(decoder.width(), decoder.height());
    const std::optional<int> damagedRow = decoder.drawInto(sourcebitmap, reduce ? reduce->drawing : RowsDrawn());
    if (notes) {
        *notes = decoder.notes();
        // Set after the assignment above, which replaces the whole of notes.
        notes->damagedRow = damagedRow;
    }
}

std::string framesText(int count) { return std::to_string(count) + (count == 1 ? " frame" : " frames"); }

void drawPicture(PictureDecoder& decoder, std::int64_t fileBytes, int frame, Bitmap& sourcebitmap,
                 std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce) {
    const int frames = decoder.frameCount();
    // Checked before chooseFrame, which counts from 0: frame 3 of a picture of 2 throws "No frame
    // 3: the picture has 2 frames".
    if (frame < 1 || frame > frames)
        throw Error("No frame " + std::to_string(frame) + ": the picture has " + framesText(frames));
    decoder.chooseFrame(frame - 1);
    drawFrame(decoder, fileBytes, sourcebitmap, maxPixels, notes, reduce);
    // Comes after drawFrame, whose assignment to notes would overwrite it.
    if (notes) notes->frames = frames;
}

std::int64_t sizeOf(const InputBytes& bytes) { return static_cast<std::int64_t>(bytes.span().size()); }

}  // namespace

std::string ExtensionOf(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto separator = path.find_last_of('/');
    // A dot in a directory's name does not count: in "old.d/cat" the dot at 3 lies before the
    // slash at 5, so the result is empty.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

ImportOutcome ImportPicture(const std::string& path, const std::string& extension, Bitmap& sourcebitmap,
                            std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce, int frame) {
    const PictureLoader load = LoaderFor(extension);
    // Decided before the file is opened, so an unknown extension gives UnknownType even for a path
    // that does not exist.
    if (load == nullptr) return ImportOutcome::UnknownType;
    const InputFile file = InputFile::Open(path);
    if (reduce && reduce->reading) reduce->reading(static_cast<std::int64_t>(file.size()));
    InputBytes bytes = file.Read();
    const std::int64_t fileBytes = sizeOf(bytes);
    // The decoder is a temporary that lives until drawPicture returns.
    drawPicture(*load(std::move(bytes)), fileBytes, frame, sourcebitmap, maxPixels, notes, reduce);
    return ImportOutcome::Imported;
}

ImportOutcome ImportPictureBytes(FileBytes bytes, const std::string& extension, Bitmap& sourcebitmap,
                                 std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce, int frame) {
    const PictureLoader load = LoaderFor(extension);
    if (load == nullptr) return ImportOutcome::UnknownType;
    InputBytes input(std::move(bytes));
    const std::int64_t fileBytes = sizeOf(input);
    drawPicture(*load(std::move(input)), fileBytes, frame, sourcebitmap, maxPixels, notes, reduce);
    return ImportOutcome::Imported;
}

LoadedPicture::LoadedPicture(InputBytes bytes, const std::string& extension) {
    fileBytes_ = sizeOf(bytes);
    if (const PictureLoader load = LoaderFor(extension)) decoder_ = load(std::move(bytes));
}

LoadedPicture::LoadedPicture(const std::string& path, const std::string& extension) {
    if (const PictureLoader load = LoaderFor(extension)) {
        InputBytes bytes = ReadFileContents(path);
        fileBytes_ = sizeOf(bytes);
        decoder_ = load(std::move(bytes));
    }
}

void LoadedPicture::Draw(int frame, Bitmap& sourcebitmap, std::int64_t maxPixels, PictureNotes* notes,
                         ImportReduction* reduce) {
    // Needs known() to be true, since decoder_ is null otherwise.
    drawPicture(*decoder_, fileBytes_, frame, sourcebitmap, maxPixels, notes, reduce);
}

}  // namespace greyport
