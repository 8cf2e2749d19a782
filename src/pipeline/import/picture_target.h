#pragma once

#include <cstdint>
#include <optional>

#include "raster/bitmap.h"
#include "raster/palette.h"
#include "vocabulary/rows_drawn.h"

namespace greyport {

// A target's rows as palette indices, for a reader that matches its colour
// table to the palette once and writes indices itself (BMP, GIF). Such a
// reader answers for every pixel of its picture: where it draws nothing (a
// GIF's transparent colour) the earlier picture shows.
class IndexRows {
public:
    explicit IndexRows(Bitmap& target) : target_(target) {}

    std::uint8_t* ScanLine(int y) { return target_.ScanLine(y); }
    std::uint8_t matchColour(Colour c) const { return target_.matchColour(c); }
    std::uint8_t matchGrey(int grey) const { return target_.matchGrey(grey); }

private:
    Bitmap& target_;
};

// The one place the import's readers draw through: an 8-bit target of at
// least the picture's size, its earlier pixels kept until the reader's first
// row arrives, so a reader failing before that leaves it as it was. Readers
// hand over greys (0 black to 255 white); each is matched to the target's
// palette as it arrives, and Finish paints white wherever no grey came.
class PictureTarget {
public:
    // A target that cannot hold width x height pixels of 8 bits is a
    // programming error: std::logic_error.
    PictureTarget(Bitmap& target, int width, int height, RowsDrawn drawing = {});

    int width() const { return width_; }
    int height() const { return height_; }

    // Row y's greys for the count columns from x, which write(greys) puts
    // straight into the target's row. Rows come from the top down, one after
    // the other, each over the same columns.
    template <class WriteGreys>
    void PutGreys(int y, int x, int count, WriteGreys write) {
        noteRow(y, x, count);
        std::uint8_t* greys = target_.ScanLine(y) + x;
        write(greys);
        if (!greysAreIndices_) matchGreys(greys, count);
    }

    // For interlaced rows, whose pixels arrive spread over several passes:
    // the earlier picture is given up at once, the whole picture white, and
    // each pass row puts count greys from column x, step columns apart.
    void ClearToWhite();
    void PutSpacedGreys(int y, int x, int step, const std::uint8_t* greys, int count);

    // Hands the rows over to a reader of palette indices; nothing will be
    // painted white.
    IndexRows Indices();

    // White wherever no grey came: around the rows handed over and below them.
    void Finish();

    // The reader met cut or damaged data while reading row y (counted from
    // the top of the picture): what it drew is kept, and the import tells
    // where the data broke. The first such row counts.
    void NoteDamage(int y) {
        if (!damagedRow_) damagedRow_ = y;
    }
    std::optional<int> damagedRow() const { return damagedRow_; }

private:
    void noteRow(int y, int x, int count);
    void matchGreys(std::uint8_t* greys, int count) const;
    void paintWhite(int y, int x, int count);

    Bitmap& target_;
    int width_;
    int height_;
    bool greysAreIndices_;  // the target's palette is the 256-grey ramp
    bool allDrawn_ = false;
    // The rows handed over so far: drawnRows_ rows from top_, columns left_ to right_.
    int top_ = 0;
    int drawnRows_ = 0;
    int left_ = 0;
    int right_ = 0;
    std::optional<int> damagedRow_;
    RowsDrawn drawing_;
};

}  // namespace greyport
