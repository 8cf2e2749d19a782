/*
 * Composes a GIF's images onto one screen of greys with a cover bit per pixel, then copies the
 * covered pixels to a target. ComposeTo() runs the stream forward image by image, or from the
 * start when an earlier frame is wanted. Each step undoes the image before as its disposal asks,
 * saves what the new one will hide if that must come back, and then draws. Draw() only reads the
 * result, so ComposeTo() has to come first.
 */
#include "pipeline/import/gif_frames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "pipeline/import/gif_interlace.h"
#include "platform/error.h"

namespace greyport {

namespace {

// How much of an image's extent from offset lies inside the logical screen.
int visibleSpan(int offset, int extent, int screen) { return std::max(0, std::min(extent, screen - offset)); }

// Widened before multiplying: row 40000 of a screen 60000 wide starts at 2400000000, too much for
// a 32-bit int.
std::size_t at(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

GifFrames::GifFrames(std::span<const std::uint8_t> bytes, std::int64_t budget) : bytes_(bytes), budget_(budget) {
    const GifStream stream(bytes_);
    width_ = stream.screen().width;
    height_ = stream.screen().height;
}

void GifFrames::restart() {
    stream_.emplace(bytes_);
    const std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    greys_.assign(pixels, 0);
    covered_.assign(pixels);
    shown_ = -1;
    composed_ = 0;
    // Keep makes the next dispose() ignore place_, which may still hold a place from the run
    // before.
    disposal_ = GifDisposal::Keep;
    count({0, 0, width_, height_});
}

void GifFrames::ComposeTo(int index) {
    if (index < 0) throw std::logic_error("no such frame");
    // With frame 5 shown, asking for 3 starts over and composes 0 to 3, asking for 7 composes only
    // 6 and 7, and asking for 5 does nothing.
    if (!stream_ || index < shown_) restart();
    while (shown_ < index) composeNext();
}

void GifFrames::composeNext() {
    std::optional<GifImage> image = stream_->next(true);
    // A file without images is one frame that draws nothing.
    if (!image && shown_ < 0) return static_cast<void>(++shown_);
    if (!image) throw std::logic_error("no such frame");
    ++shown_;
    // Works on place_ and disposal_ of the image before, so it must run before both are replaced,
    // and before save(), which would otherwise keep pixels that are due to go.
    dispose();
    const Place place = visiblePlace(*image);
    count(place);
    disposal_ = image->disposal;
    if (disposal_ == GifDisposal::Previous) save(place);
    place_ = place;
    drawImage(*image, place);
    // The row is a coded one: 25 pixels of a 10 by 10 image at top 3 give row 5. A count below
    // pixels also means the width divided by is not 0.
    const std::size_t pixels = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
    damagedRow_.reset();
    if (image->pixels.count < pixels)
        damagedRow_ = image->top + static_cast<int>(image->pixels.count / static_cast<std::size_t>(image->width));
}

GifFrames::Place GifFrames::visiblePlace(const GifImage& image) const {
    // On a screen 100 wide, an image 30 wide at left 90 shows 10 columns; at left 120 it shows
    // none, and rows is then 0 too.
    const int columns = visibleSpan(image.left, image.width, width_);
    const int rows = columns > 0 ? visibleSpan(image.top, image.height, height_) : 0;
    return {image.left, image.top, columns, rows};
}

// Every pixel drawn, cleared or put back counts, the screen's first clearing too.
void GifFrames::count(const Place& place) {
    // Widened because 65535 by 65535 overflows a 32-bit int. A visible 100 by 100 image that is
    // put back later adds 30000: saved, drawn and restored.
    composed_ += std::int64_t{place.columns} * place.rows;
    if (composed_ > budget_) RefuseComposedFrames(shown_ + 1, budget_);
}

void GifFrames::dispose() {
    const Place& p = place_;
    if (disposal_ == GifDisposal::Keep || p.rows == 0) return;
    count(p);
    const auto columns = static_cast<std::size_t>(p.columns);
    for (int y = 0; y < p.rows; ++y) {
        const std::size_t row = at(p.left, p.top + y, width_);
        // Saved rows are packed at the place's own width, as save() laid them out.
        const std::size_t saved = at(0, y, p.columns);
        if (disposal_ == GifDisposal::Previous) std::memcpy(greys_.data() + row, savedGreys_.data() + saved, columns);
        // Clearing drops only the cover bits; the old greys stay but are not drawn while
        // uncovered. The saved bits are tested for Previous alone, since otherwise they may belong
        // to another place.
        for (std::size_t x = 0; x < columns; ++x)
            covered_.set(row + x, disposal_ == GifDisposal::Previous && savedCovered_.test(saved + x));
    }
}

void GifFrames::save(const Place& p) {
    count(p);
    const auto columns = static_cast<std::size_t>(p.columns);
    savedGreys_.resize(columns * static_cast<std::size_t>(p.rows));
    savedCovered_.assign(savedGreys_.size());
    for (int y = 0; y < p.rows; ++y) {
        const std::size_t row = at(p.left, p.top + y, width_);
        const std::size_t saved = at(0, y, p.columns);
        std::memcpy(savedGreys_.data() + saved, greys_.data() + row, columns);
        for (std::size_t x = 0; x < columns; ++x) savedCovered_.set(saved + x, covered_.test(row + x));
    }
}

// As the first image alone is drawn: indices past the table black, pixels
// the data never reached the transparent colour, or colour 0 without one.
void GifFrames::drawImage(const GifImage& image, const Place& place) {
    const Palette* colours = image.localColours ? &*image.localColours
                             : stream_->screen().globalColours ? &*stream_->screen().globalColours
                                                                : nullptr;
    if (colours == nullptr) throw Error("No global or local color table defined");
    std::array<int, 256> greys{};
    for (std::size_t i = 0; i < greys.size(); ++i) greys[i] = GreyOf(i < colours->size() ? (*colours)[i] : kBlack);
    if (image.transparent >= 0) greys[static_cast<std::size_t>(image.transparent)] = -1;
    // Read after the -1 is set, so that missing pixels are skipped when there is a transparent
    // colour.
    const int missing = greys[static_cast<std::size_t>(std::max(image.transparent, 0))];
    const std::size_t width = static_cast<std::size_t>(image.width);
    for (int y = 0; y < place.rows; ++y) {
        const int codedRow = image.interlaced ? InterlacedCodedRow(y, image.height) : y;
        const std::size_t start = static_cast<std::size_t>(codedRow) * width;
        // With width 10 and 25 pixels, coded row 2 has 5 and row 3 none; the comparison keeps the
        // unsigned subtraction from wrapping.
        const std::size_t decoded = image.pixels.count > start ? std::min(image.pixels.count - start, width) : 0;
        const std::size_t row = at(place.left, place.top + y, width_);
        for (int x = 0; x < place.columns; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const int grey = column < decoded ? greys[image.pixels.pixels[start + column]] : missing;
            if (grey < 0) continue;
            greys_[row + column] = static_cast<std::uint8_t>(grey);
            covered_.set(row + column, true);
        }
    }
}

void GifFrames::Draw(PictureTarget& picture) const {
    IndexRows rows = picture.Indices();
    std::array<std::uint8_t, 256> indices{};
    // Matching each grey once up front leaves one table lookup per pixel.
    for (std::size_t grey = 0; grey < indices.size(); ++grey) indices[grey] = rows.matchGrey(static_cast<int>(grey));
    // Rows of a screen of width 0 have no storage.
    for (int y = 0; y < height_ && width_ > 0; ++y) {
        std::uint8_t* target = rows.ScanLine(y);
        const std::size_t row = at(0, y, width_);
        for (int x = 0; x < width_; ++x) {
            const auto column = static_cast<std::size_t>(x);
            if (covered_.test(row + column)) target[x] = indices[greys_[row + column]];
        }
    }
    if (damagedRow_) picture.NoteDamage(*damagedRow_);
}

}  // namespace greyport
