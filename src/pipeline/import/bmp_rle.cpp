#include "pipeline/import/bmp_rle.h"

#include <cstddef>
#include <cstring>

namespace greyport {

namespace {

// Where the next decoded pixel goes. Rows count in the file's order, from
// the bottom row up unless the picture is stored top-down; the position may
// run past the picture's right edge or last row, where nothing is drawn.
class RleCursor {
public:
    RleCursor(const BmpLayout& layout, const BmpGreyTable& greys, IndexRows& target)
        : layout_(layout), greys_(greys), target_(target) {
        moveToRow(0);
    }

    bool inPicture() const { return y_ < layout_.height; }
    // The row of the picture the position is in, counted from the top.
    int pictureRow() const { return static_cast<int>(layout_.topDown ? y_ : layout_.height - 1 - y_); }

    // Only called while inPicture().
    void put(int index) {
        if (x_ < layout_.width) row_[x_] = greys_[static_cast<std::size_t>(index)];
        ++x_;
    }

    void endLine() {
        x_ = 0;
        moveToRow(y_ + 1);
    }

    void skip(int dx, int dy) {
        x_ += dx;
        if (dy != 0) moveToRow(y_ + dy);
    }

private:
    void moveToRow(std::int64_t y) {
        y_ = y;
        if (!inPicture()) return;
        const std::int64_t targetRow = layout_.topDown ? y_ : layout_.height - 1 - y_;
        row_ = target_.ScanLine(static_cast<int>(targetRow));
    }

    const BmpLayout& layout_;
    const BmpGreyTable& greys_;
    IndexRows& target_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    std::uint8_t* row_ = nullptr;
};

int nibble(std::uint8_t byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 0x0F; }

// count pixels of one value; in RLE4 the value's two nibbles alternate.
void encodedRun(RleCursor& cursor, int count, std::uint8_t value, bool rle4) {
    for (int i = 0; i < count; ++i) cursor.put(rle4 ? nibble(value, i) : value);
}

// count pixels stored as they are, padded to whole 16-bit words; returns the
// position after the padding. A run cut off by the end of the data draws
// what it has.
std::size_t absoluteRun(RleCursor& cursor, std::span<const std::uint8_t> data, std::size_t pos, int count, bool rle4) {
    const std::size_t bytes = rle4 ? static_cast<std::size_t>(count + 1) / 2 : static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = pos + static_cast<std::size_t>(rle4 ? i / 2 : i);
        if (at >= data.size()) break;
        cursor.put(rle4 ? nibble(data[at], i) : data[at]);
    }
    return pos + (bytes + 1) / 2 * 2;
}

void fillPicture(const BmpLayout& layout, std::uint8_t index, IndexRows& target) {
    for (int y = 0; y < layout.height; ++y) std::memset(target.ScanLine(y), index, static_cast<std::size_t>(layout.width));
}

}  // namespace

std::optional<int> DrawBmpRle(std::span<const std::uint8_t> data, const BmpLayout& layout, const BmpGreyTable& greys,
                              IndexRows& target) {
    fillPicture(layout, greys[0], target);
    const bool rle4 = layout.compression == BmpCompression::Rle4;
    RleCursor cursor(layout, greys, target);
    std::size_t pos = 0;
    while (cursor.inPicture() && pos + 2 <= data.size()) {
        const std::uint8_t count = data[pos];
        const std::uint8_t value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            encodedRun(cursor, count, value, rle4);
            continue;
        }
        switch (value) {
        case 0:
            cursor.endLine();
            break;
        case 1:
            return std::nullopt;
        case 2:
            if (pos + 2 > data.size()) return cursor.pictureRow();
            cursor.skip(data[pos], data[pos + 1]);
            pos += 2;
            break;
        default:
            pos = absoluteRun(cursor, data, pos, value, rle4);
            break;
        }
    }
    // Past the last row the picture is whole; data that ends before that
    // (or before its end mark) broke off.
    if (!cursor.inPicture()) return std::nullopt;
    return cursor.pictureRow();
}

}  // namespace greyport
