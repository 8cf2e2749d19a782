/*
 * Turns the greys a reader hands over into palette indices of an 8-bit target and whitens what the
 * reader left out. Rows given through PutGreys are logged by noteRow as one growing rectangle, and
 * Finish, called after the last row, paints around it. ClearToWhite and Indices set allDrawn_
 * instead, which makes Finish return at once.
 */
#include "pipeline/import/picture_target.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace greyport {

namespace {

// True when matchGrey returns each of the 256 greys unchanged, so rows can stay as written without
// a matching pass.
bool greysAreIndices(const Bitmap& target) {
    for (int grey = 0; grey < 256; ++grey)
        if (target.matchGrey(grey) != grey) return false;
    return true;
}

}  // namespace

PictureTarget::PictureTarget(Bitmap& target, int width, int height, RowsDrawn drawing)
    : target_(target),
      width_(width),
      height_(height),
      greysAreIndices_(greysAreIndices(target)),
      drawing_(std::move(drawing)) {
    if (target.pixelFormat() != PixelFormat::pf8bit || target.width() < width || target.height() < height)
        throw std::logic_error("picture drawn into a target that cannot hold it");
}

void PictureTarget::ClearToWhite() {
    for (int y = 0; y < height_; ++y) paintWhite(y, 0, width_);
    allDrawn_ = true;
}

// With x 4, step 8 and count 2 this writes columns 4 and 12; the caller keeps them inside the
// picture.
void PictureTarget::PutSpacedGreys(int y, int x, int step, const std::uint8_t* greys, int count) {
    std::uint8_t* row = target_.ScanLine(y) + x;
    for (int k = 0; k < count; ++k) row[k * step] = greysAreIndices_ ? greys[k] : target_.matchGrey(greys[k]);
}

IndexRows PictureTarget::Indices() {
    allDrawn_ = true;
    return IndexRows(target_);
}

void PictureTarget::Finish() {
    if (allDrawn_) return;
    // With no row handed over, top_ and drawnRows_ are both 0, so every row goes white.
    for (int y = 0; y < height_; ++y) {
        if (y < top_ || y >= top_ + drawnRows_) {
            paintWhite(y, 0, width_);
            continue;
        }
        paintWhite(y, 0, left_);
        paintWhite(y, right_, width_ - right_);
    }
}

void PictureTarget::noteRow(int y, int x, int count) {
    if (drawnRows_ == 0) {
        top_ = y;
        left_ = x;
        right_ = x + count;
    } else if (y != top_ + drawnRows_ || x != left_ || x + count != right_) {
        throw std::logic_error("picture rows handed over out of order");
    }
    if (y < 0 || y >= height_ || x < 0 || count < 0 || x + count > width_)
        throw std::logic_error("picture row outside the picture");
    // Counted before PutGreys writes the pixels: a callback that throws here leaves this row's
    // earlier pixels in place.
    ++drawnRows_;
    if (drawing_) drawing_(drawnRows_, height_);
}

void PictureTarget::matchGreys(std::uint8_t* greys, int count) const {
    for (int x = 0; x < count; ++x) greys[x] = target_.matchGrey(greys[x]);
}

void PictureTarget::paintWhite(int y, int x, int count) {
    if (count == 0) return;  // a picture's row may be empty, and a row of width 0 has no storage
    std::memset(target_.ScanLine(y) + x, target_.whiteIndex(), static_cast<std::size_t>(count));
}

}  // namespace greyport
