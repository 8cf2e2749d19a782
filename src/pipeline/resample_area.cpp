#include "pipeline/resample_area.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "pipeline/linear_light.h"

namespace greyport {

namespace {

// Along one axis, measure in units where a pixel of the whole picture is
// `span` (the target rectangle's extent) long: the part laid out is `size`
// whole pixels long, so a target pixel is `size` units long and both cover
// span x size units; a source pixel, which stands for `factor` whole pixels,
// is `pixel` = span x factor units long; the part starts `offset` units past
// the source's first pixel. Every overlap is then a whole number. Target
// pixel j covers source pixels first..last: the first and the last by the
// weights given, those between fully (weight pixel). The weights of one
// target pixel add up to size.
struct Cover {
    std::int64_t first, last;
    std::uint64_t firstWeight, lastWeight;
};

Cover coverOf(std::int64_t j, std::int64_t offset, std::int64_t pixel, std::int64_t size) {
    const std::int64_t begin = offset + j * size, end = begin + size;
    const std::int64_t first = begin / pixel, last = (end - 1) / pixel;
    if (first == last) return {first, last, static_cast<std::uint64_t>(size), 0};
    return {first, last, static_cast<std::uint64_t>((first + 1) * pixel - begin),
            static_cast<std::uint64_t>(end - last * pixel)};
}

// One axis of the drawing: the target rectangle's extent, the part's start
// past the source's first pixel and its length, both in whole pixels, and
// the factor of the reduction.
struct Axis {
    std::int64_t span, start, size, factor;
};

// The covers of the target positions [from, to), whose rectangle starts at
// origin.
std::vector<Cover> coversOf(int from, int to, int origin, const Axis& axis) {
    std::vector<Cover> covers;
    covers.reserve(static_cast<std::size_t>(to - from));
    for (int d = from; d < to; ++d)
        covers.push_back(coverOf(d - origin, axis.start * axis.span, axis.span * axis.factor, axis.size));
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

// The target columns' sums of one row of values (source pixels through
// value, or sums already gathered down the rows) by their covers. sum adds
// up the values of a run.
template <typename Read, typename RunSum>
void sumAcross(const std::vector<Cover>& columns, std::uint64_t span, Read read, RunSum sum,
               std::vector<std::uint64_t>& out) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Cover& c = columns[i];
        std::uint64_t total = c.firstWeight * read(c.first);
        if (c.last > c.first) total += span * sum(c.first + 1, c.last) + c.lastWeight * read(c.last);
        out[i] = total;
    }
}

// What both orders of summing share: the covers of the target's columns and
// rows, and the rounding of each target pixel's sum to its mean.
struct Plan {
    std::uint64_t area;  // of the part, in whole pixels
    std::int64_t sourceWidth;
    std::vector<Cover> columns, rows;
    std::uint64_t spanX, spanY;  // a source pixel's length across and down

    std::uint64_t rowWeight(const Cover& c, std::int64_t sy) const {
        return sy == c.first ? c.firstWeight : sy == c.last ? c.lastWeight : spanY;
    }
    template <typename Value>
    void write(const std::vector<std::uint64_t>& sums, Value value, std::uint8_t* dst) const {
        for (std::size_t i = 0; i < sums.size(); ++i) dst[i] = value.back((sums[i] + area / 2) / area);
    }
};

// Across, then down: each source row is summed into the target columns,
// and each target row gathers those sums by the weights of its rows. A
// source row shared by two target rows (or, when enlarging, by many) is
// summed across once and kept for the next. Each row costs its width.
template <typename Value>
void acrossThenDown(const Plan& plan, const Bitmap& source, Bitmap& target, int x1, int y1, Value value) {
    std::vector<std::uint64_t> across(plan.columns.size()), gathered(plan.columns.size());
    std::int64_t summedRow = -1;
    for (std::size_t y = 0; y < plan.rows.size(); ++y) {
        const Cover& c = plan.rows[y];
        std::fill(gathered.begin(), gathered.end(), 0);
        for (std::int64_t sy = c.first; sy <= c.last; ++sy) {
            if (sy != summedRow) {
                const std::uint8_t* row = source.ScanLine(static_cast<int>(sy));
                sumAcross(
                    plan.columns, plan.spanX, [&](std::int64_t s) { return value(row[s]); },
                    [&](std::int64_t from, std::int64_t to) { return runSum(row + from, row + to, value); }, across);
                summedRow = sy;
            }
            const std::uint64_t weight = plan.rowWeight(c, sy);
            for (std::size_t i = 0; i < across.size(); ++i) gathered[i] += weight * across[i];
        }
        plan.write(gathered, value, target.ScanLine(y1 + static_cast<int>(y)) + x1);
    }
}

// Down, then across, for a source narrower than the target columns (a tall,
// thin picture), where summing each source row across would cost the
// target's width rather than the row's: each target row gathers its source
// rows pixel by pixel, then sums that one row across.
template <typename Value>
void downThenAcross(const Plan& plan, const Bitmap& source, Bitmap& target, int x1, int y1, Value value) {
    std::vector<std::uint64_t> gathered(static_cast<std::size_t>(plan.sourceWidth)), across(plan.columns.size());
    for (std::size_t y = 0; y < plan.rows.size(); ++y) {
        const Cover& c = plan.rows[y];
        std::fill(gathered.begin(), gathered.end(), 0);
        for (std::int64_t sy = c.first; sy <= c.last; ++sy) {
            const std::uint8_t* row = source.ScanLine(static_cast<int>(sy));
            const std::uint64_t weight = plan.rowWeight(c, sy);
            for (std::size_t s = 0; s < gathered.size(); ++s) gathered[s] += weight * value(row[s]);
        }
        sumAcross(
            plan.columns, plan.spanX, [&](std::int64_t s) { return gathered[static_cast<std::size_t>(s)]; },
            [&](std::int64_t from, std::int64_t to) {
                const auto begin = gathered.begin();
                return std::accumulate(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(to),
                                       std::uint64_t{0});
            },
            across);
        plan.write(across, value, target.ScanLine(y1 + static_cast<int>(y)) + x1);
    }
}

template <typename Value>
void drawByArea(const Rect& r, const Bitmap& source, const Axis& across, const Axis& down, Bitmap& target, int x1, int x2,
                int y1, int y2, Value value) {
    const Plan plan{static_cast<std::uint64_t>(across.size * down.size),
                    source.width(),
                    coversOf(x1, x2, r.left, across),
                    coversOf(y1, y2, r.top, down),
                    static_cast<std::uint64_t>(across.span * across.factor),
                    static_cast<std::uint64_t>(down.span * down.factor)};
    if (plan.sourceWidth >= x2 - x1)
        acrossThenDown(plan, source, target, x1, y1, value);
    else
        downThenAcross(plan, source, target, x1, y1, value);
}

}  // namespace

void AreaDraw(const Rect& r, const Bitmap& source, Bitmap& target, bool linearLight) {
    AreaDraw(r, source, NoReduction(source.width(), source.height()), {0, 0, source.width(), source.height()}, target,
             linearLight);
}

void AreaDraw(const Rect& r, const Bitmap& source, const Reduction& reduction, const PixelRect& part, Bitmap& target,
              bool linearLight) {
    if (r.empty() || part.width <= 0 || part.height <= 0) return;
    const int x1 = std::max(r.left, 0), x2 = std::min(r.right, target.width());
    const int y1 = std::max(r.top, 0), y2 = std::min(r.bottom, target.height());
    if (x1 >= x2 || y1 >= y2) return;
    const Axis across{r.width(), part.x - reduction.originX, part.width, reduction.factor};
    const Axis down{r.height(), part.y - reduction.originY, part.height, reduction.factor};
    if (linearLight)
        drawByArea(r, source, across, down, target, x1, x2, y1, y2, AsLight{});
    else
        drawByArea(r, source, across, down, target, x1, x2, y1, y2, AsGrey{});
}

}  // namespace greyport
