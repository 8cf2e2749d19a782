#include "pipeline/import/import.h"

#include <memory>
#include <utility>

#include "pipeline/picture_size.h"
#include "pipeline/import/picture_types.h"
#include "platform/file_input.h"

namespace greyport {

namespace {

void drawPicture(PictureLoader load, InputBytes bytes, Bitmap& sourcebitmap, std::int64_t maxPixels,
                 PictureNotes* notes, ImportReduction* reduce) {
    const std::size_t bytesSize = bytes.span().size();
    const std::unique_ptr<PictureDecoder> decoder = load(std::move(bytes));
    const int width = decoder->width(), height = decoder->height();
    CheckPictureSize(width, height, maxPixels);
    if (reduce) {
        const int orientation = decoder->notes().orientation;
        const int factor = reduce->choose(width, height, orientation);
        reduce->reduction = {factor > 1 ? decoder->reduce(factor) : 1, width, height, 0, 0};
        reduce->reducible = decoder->reducible();
        if (reduce->sized)
            reduce->sized({decoder->width(), decoder->height(), static_cast<std::int64_t>(bytesSize),
                           decoder->workingBytes(), orientation});
    }
    // Width and height at once: one after the other would first allocate
    // the new width times the old height.
    sourcebitmap.setSize(decoder->width(), decoder->height());
    const std::optional<int> damagedRow = decoder->drawInto(sourcebitmap, reduce ? reduce->drawing : RowsDrawn());
    if (notes) {
        *notes = decoder->notes();
        notes->damagedRow = damagedRow;
    }
}

}  // namespace

std::string ExtensionOf(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto separator = path.find_last_of('/');
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

ImportOutcome ImportPicture(const std::string& path, const std::string& extension, Bitmap& sourcebitmap,
                            std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce) {
    const PictureLoader load = LoaderFor(extension);
    if (load == nullptr) return ImportOutcome::UnknownType;
    const InputFile file = InputFile::Open(path);
    if (reduce && reduce->reading) reduce->reading(static_cast<std::int64_t>(file.size()));
    drawPicture(load, file.Read(), sourcebitmap, maxPixels, notes, reduce);
    return ImportOutcome::Imported;
}

ImportOutcome ImportPictureBytes(FileBytes bytes, const std::string& extension, Bitmap& sourcebitmap,
                                 std::int64_t maxPixels, PictureNotes* notes, ImportReduction* reduce) {
    const PictureLoader load = LoaderFor(extension);
    if (load == nullptr) return ImportOutcome::UnknownType;
    drawPicture(load, std::move(bytes), sourcebitmap, maxPixels, notes, reduce);
    return ImportOutcome::Imported;
}

}  // namespace greyport
