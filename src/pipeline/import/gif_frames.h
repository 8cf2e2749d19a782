#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pipeline/import/frame_budget.h"
#include "pipeline/import/gif_file.h"
#include "pipeline/import/picture_target.h"
#include "pipeline/import/pixel_bits.h"

namespace greyport {

// The frames of a GIF as the animation shows them: each image drawn over
// what the images before it left on the logical screen, once the image
// before it is disposed of as its graphic control asks (left, cleared, or
// what was there before it put back), its transparent colour and the
// screen's uncovered parts showing what lies under the animation. The
// screen's background colour is not used: a cleared place is transparent.
// Frames taken in order each cost only their own images; an earlier one is
// composed again from the first.
class GifFrames {
public:
    // The bytes must outlive it. budget: the pixels its frames may draw,
    // clear and put back in all (kMaxComposedPixels).
    explicit GifFrames(std::span<const std::uint8_t> bytes, std::int64_t budget = kMaxComposedPixels);

    int width() const { return width_; }
    int height() const { return height_; }

    // Composes the frames up to frame index (from 0), which must be one of
    // the file's (std::logic_error); a file without images has one frame
    // that draws nothing. Throws Error with the user's message for
    // an image without colours, or past the budget.
    void ComposeTo(int index);

    // Draws the frame composed last: its opaque pixels as the target's
    // indices, leaving the rest of the target as it was. Notes where the
    // data of its last image broke off.
    void Draw(PictureTarget& picture) const;

private:
    struct Place {
        int left = 0, top = 0, columns = 0, rows = 0;
    };

    void restart();
    void composeNext();
    Place visiblePlace(const GifImage& image) const;
    void count(const Place& place);
    void dispose();
    void save(const Place& place);
    void drawImage(const GifImage& image, const Place& place);

    std::span<const std::uint8_t> bytes_;
    std::optional<GifStream> stream_;
    int width_ = 0;
    int height_ = 0;
    // The logical screen: each pixel's grey and whether anything covers it.
    std::vector<std::uint8_t> greys_;
    PixelBits covered_;
    int shown_ = -1;  // the frame composed, -1 for none yet
    std::int64_t budget_;
    std::int64_t composed_ = 0;
    // The frame shown: its place and disposal, and what lay there before it
    // for one that puts it back.
    Place place_;
    GifDisposal disposal_ = GifDisposal::Keep;
    std::vector<std::uint8_t> savedGreys_;
    PixelBits savedCovered_;
    std::optional<int> damagedRow_;
};

}  // namespace greyport
