/*
 * Presents an add-in file as a picture decoder. The constructor parses the whole file, so a
 * malformed one fails at loading and not at drawing; size, notes and drawing then answer from the
 * parsed contents.
 */
#include "pipeline/import/addin_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "addin/addin_reader.h"

namespace greyport {

namespace {

class AddinDecoder final : public PictureDecoder {
public:
    explicit AddinDecoder(const InputBytes& bytes) : contents_(ReadAddin(bytes.span())) {}

    int width() const override { return contents_.picture.width(); }
    int height() const override { return contents_.picture.height(); }

    // Orientation 1 is upright in EXIF's numbering.
    PictureNotes notes() const override { return {.orientation = 1, .texts = StoredTexts{contents_.title, contents_.description},
                                                 .damagedRow = {}}; }

private:
    void draw(PictureTarget& picture) override {
        // One byte per pixel, so the width is also the number of bytes to copy from each row.
        const auto count = static_cast<std::size_t>(width());
        for (int y = 0; y < height(); ++y)
            picture.PutGreys(y, 0, width(), [&](std::uint8_t* greys) { std::memcpy(greys, contents_.picture.ScanLine(y), count); });
    }

    AddinContents contents_;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadAddin(InputBytes bytes) { return std::make_unique<AddinDecoder>(bytes); }

}  // namespace greyport
