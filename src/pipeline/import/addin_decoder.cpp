#include "pipeline/import/addin_decoder.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "addin/addin_reader.h"

namespace greyport {

namespace {

class AddinDecoder final : public PictureDecoder {
public:
    explicit AddinDecoder(const InputBytes& bytes) : contents_(ReadAddin(bytes.span())) {}

    int width() const override { return contents_.picture.width(); }
    int height() const override { return contents_.picture.height(); }

    void drawInto(Bitmap& target) override {
        if (target.pixelFormat() != PixelFormat::pf8bit || target.width() < width() || target.height() < height())
            throw std::invalid_argument("add-in drawn into a target that cannot hold it");
        for (int y = 0; y < height(); ++y) {
            const std::uint8_t* from = contents_.picture.ScanLine(y);
            std::uint8_t* to = target.ScanLine(y);
            for (int x = 0; x < width(); ++x) to[x] = target.matchGrey(from[x]);
        }
    }

    PictureNotes notes() const override { return {.orientation = 1, .texts = StoredTexts{contents_.title, contents_.description}}; }

private:
    AddinContents contents_;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadAddin(InputBytes bytes) { return std::make_unique<AddinDecoder>(bytes); }

}  // namespace greyport
