#include "pipeline/resample_area.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pipeline/linear_light.h"

namespace greyport {

namespace {

// Along one axis, measure in units where a source pixel is `span` (the
// target rectangle's extent) long and a target pixel `size` (the source's
// extent) long; both then cover span x size units, and every overlap is a
// whole number. Target pixel j covers source pixels first..last: the first
// and the last by the weights given, those between fully (weight span).
// The weights of one target pixel add up to size.
struct Cover {
    std::int64_t first, last;
    std::uint64_t firstWeight, lastWeight;
};

Cover coverOf(std::int64_t j, std::int64_t span, std::int64_t size) {
    const std::int64_t begin = j * size, end = begin + size;
    const std::int64_t first = begin / span, last = (end - 1) / span;
    if (first == last) return {first, last, static_cast<std::uint64_t>(size), 0};
    return {first, last, static_cast<std::uint64_t>((first + 1) * span - begin),
            static_cast<std::uint64_t>(end - last * span)};
}

// The covers of the target positions [from, to), whose rectangle starts at
// origin.
std::vector<Cover> coversOf(int from, int to, int origin, std::int64_t span, std::int64_t size) {
    std::vector<Cover> covers;
    covers.reserve(static_cast<std::size_t>(to - from));
    for (int d = from; d < to; ++d) covers.push_back(coverOf(d - origin, span, size));
    return covers;
}

// Grey values as they are, or as light intensities.
struct AsGrey {
    std::uint32_t operator()(std::uint8_t p) const { return p; }
    std::uint8_t back(std::uint64_t mean) const { return static_cast<std::uint8_t>(mean); }
};
struct AsLight {
    const std::array<std::uint16_t, 256>& linear = LinearOfGrey();
    std::uint32_t operator()(std::uint8_t p) const { return linear[p]; }
    std::uint8_t back(std::uint64_t mean) const { return GreyOfLinear(static_cast<std::uint32_t>(mean)); }
};

// Sum of the values of a run of pixels, in 32-bit chunks short enough that
// even the largest value (65535) cannot wrap them; a tight loop the
// compiler can vectorise.
template <typename Value>
std::uint64_t runSum(const std::uint8_t* p, const std::uint8_t* end, Value value) {
    constexpr std::ptrdiff_t kChunk = 65536;
    std::uint64_t total = 0;
    while (p < end) {
        const std::uint8_t* stop = p + std::min(end - p, kChunk);
        std::uint32_t part = 0;
        for (; p < stop; ++p) part += value(*p);
        total += part;
    }
    return total;
}

// One source row summed into the target columns by their covers.
template <typename Value>
void sumAcross(const std::uint8_t* row, const std::vector<Cover>& columns, std::uint64_t span, Value value,
               std::vector<std::uint64_t>& out) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Cover& c = columns[i];
        std::uint64_t total = c.firstWeight * value(row[c.first]);
        if (c.last > c.first) {
            total += span * runSum(row + c.first + 1, row + c.last, value);
            total += c.lastWeight * value(row[c.last]);
        }
        out[i] = total;
    }
}

// Each target row gathers the column sums of its source rows by their
// weights. A source row shared by two target rows (or, when enlarging, by
// many) is summed across once and kept for the next.
template <typename Value>
void drawByArea(const Rect& r, const Bitmap& source, Bitmap& target, int x1, int x2, int y1, int y2, Value value) {
    const std::int64_t W = source.width(), H = source.height();
    const std::vector<Cover> columns = coversOf(x1, x2, r.left, r.width(), W);
    const std::vector<Cover> rows = coversOf(y1, y2, r.top, r.height(), H);
    const std::uint64_t spanX = static_cast<std::uint64_t>(r.width()), spanY = static_cast<std::uint64_t>(r.height());
    const std::uint64_t total = static_cast<std::uint64_t>(W * H);
    std::vector<std::uint64_t> across(columns.size()), gathered(columns.size());
    std::int64_t summedRow = -1;
    for (int y = y1; y < y2; ++y) {
        const Cover& c = rows[static_cast<std::size_t>(y - y1)];
        std::fill(gathered.begin(), gathered.end(), 0);
        for (std::int64_t sy = c.first; sy <= c.last; ++sy) {
            const std::uint64_t weight = sy == c.first ? c.firstWeight : sy == c.last ? c.lastWeight : spanY;
            if (sy != summedRow) {
                sumAcross(source.ScanLine(static_cast<int>(sy)), columns, spanX, value, across);
                summedRow = sy;
            }
            for (std::size_t i = 0; i < across.size(); ++i) gathered[i] += weight * across[i];
        }
        std::uint8_t* dst = target.ScanLine(y) + x1;
        for (std::size_t i = 0; i < gathered.size(); ++i) dst[i] = value.back((gathered[i] + total / 2) / total);
    }
}

}  // namespace

void AreaDraw(const Rect& r, const Bitmap& source, Bitmap& target, bool linearLight) {
    if (r.empty() || source.width() == 0 || source.height() == 0) return;
    const int x1 = std::max(r.left, 0), x2 = std::min(r.right, target.width());
    const int y1 = std::max(r.top, 0), y2 = std::min(r.bottom, target.height());
    if (x1 >= x2 || y1 >= y2) return;
    if (linearLight)
        drawByArea(r, source, target, x1, x2, y1, y2, AsLight{});
    else
        drawByArea(r, source, target, x1, x2, y1, y2, AsGrey{});
}

}  // namespace greyport
