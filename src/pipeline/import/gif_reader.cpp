#include "pipeline/import/gif_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "pipeline/import/gif_file.h"
#include "pipeline/import/gif_frames.h"
#include "pipeline/import/gif_interlace.h"
#include "platform/error.h"

namespace greyport {

namespace {

constexpr int kLeaveAsItWas = -1;

class GifPicture final : public PictureDecoder {
public:
    // The first image's pixels are decoded while loading; the file is let
    // go of then unless it has more images to compose.
    explicit GifPicture(InputBytes bytes) : file_(ReadGif(bytes.span())) {
        if (file_.images > 1) bytes_.emplace(std::move(bytes));
    }

    int width() const override { return file_.screen.width; }
    int height() const override { return file_.screen.height; }
    int frameCount() const override { return std::max(file_.images, 1); }
    void chooseFrame(int index) override { frame_ = index; }

private:
    void draw(PictureTarget& picture) override {
        if (frame_ == 0) return drawFirst(picture);
        if (!frames_) frames_.emplace(bytes_->span());
        frames_->ComposeTo(frame_);
        frames_->Draw(picture);
    }

    // Drawing allocates nothing: the first image's pixels were decoded when
    // loading. Where the image draws nothing, the earlier picture shows.
    void drawFirst(PictureTarget& picture) {
        IndexRows rows = picture.Indices();
        if (!file_.first) return;
        const GifImage& image = *file_.first;
        drawImage(image, rows);
        // Data that ends before the image's last pixel; an interlaced image
        // is told by the coded row it broke in.
        const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        if (image.pixels.count < pixels)
            picture.NoteDamage(image.top + static_cast<int>(image.pixels.count / static_cast<std::size_t>(image.width)));
    }

    const Palette& coloursOf(const GifImage& image) const {
        if (image.localColours) return *image.localColours;
        if (file_.screen.globalColours) return *file_.screen.globalColours;
        throw Error("No global or local color table defined");
    }

    // Each colour index matched to the target once; the transparent one and
    // indices past the table (drawn black) included.
    static std::array<int, 256> targetIndices(const GifImage& image, const Palette& colours, const IndexRows& target) {
        std::array<int, 256> indices{};
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = target.matchColour(i < colours.size() ? colours[i] : kBlack);
        if (image.transparent >= 0) indices[static_cast<std::size_t>(image.transparent)] = kLeaveAsItWas;
        return indices;
    }

    void drawImage(const GifImage& image, IndexRows& target) const {
        const auto indices = targetIndices(image, coloursOf(image), target);
        // Pixels the data never reached take the transparent colour, else colour 0.
        const int missing = indices[static_cast<std::size_t>(std::max(image.transparent, 0))];
        const int columns = visibleSpan(image.left, image.width, width());
        // Rows of no visible pixel are never addressed: a target of width 0 has no row storage.
        const int rows = columns > 0 ? visibleSpan(image.top, image.height, height()) : 0;
        const std::size_t width = static_cast<std::size_t>(image.width);
        for (int y = 0; y < rows; ++y) {
            const int codedRow = image.interlaced ? InterlacedCodedRow(y, image.height) : y;
            const std::size_t start = static_cast<std::size_t>(codedRow) * width;
            const std::size_t decoded = image.pixels.count > start ? std::min(image.pixels.count - start, width) : 0;
            const int fromData = static_cast<int>(std::min<std::size_t>(decoded, static_cast<std::size_t>(columns)));
            std::uint8_t* row = target.ScanLine(image.top + y) + image.left;
            if (fromData > 0) drawRun(row, image.pixels.pixels.get() + start, fromData, indices);
            if (missing != kLeaveAsItWas) std::fill(row + fromData, row + columns, static_cast<std::uint8_t>(missing));
        }
    }

    static void drawRun(std::uint8_t* row, const std::uint8_t* source, int count, const std::array<int, 256>& indices) {
        for (int x = 0; x < count; ++x) {
            const int index = indices[source[x]];
            if (index != kLeaveAsItWas) row[x] = static_cast<std::uint8_t>(index);
        }
    }

    // How much of an image's extent from offset lies inside the logical
    // screen, which the target holds.
    static int visibleSpan(int offset, int extent, int screen) { return std::max(0, std::min(extent, screen - offset)); }

    GifFile file_;
    std::optional<InputBytes> bytes_;
    int frame_ = 0;
    std::optional<GifFrames> frames_;
};

}  // namespace

std::unique_ptr<PictureDecoder> LoadGif(InputBytes bytes) { return std::make_unique<GifPicture>(std::move(bytes)); }

}  // namespace greyport
