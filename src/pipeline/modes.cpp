/*
 * Ties each stretch, dither and resample mode to its name, its description and the function that
 * carries it out, in one compile-time table per kind. The enumeration value is the index into the
 * table, so a lookup is a single bounds-checked array access, and a compile-time check holds the
 * rows to that order. The choices are also copied out into arrays of their own, from which the
 * spans and ChoiceOf are served, while RowOf gives the full row with its functions. Nothing here
 * changes at run time.
 */
#include "pipeline/modes.h"

#include <array>
#include <cstddef>

#include "pipeline/direct_binary_search.h"
#include "pipeline/error_diffusion.h"
#include "pipeline/ordered_dither.h"
#include "pipeline/resample_area.h"
#include "pipeline/resample_nearest.h"
#include "pipeline/window_dithers.h"

namespace greyport {

namespace {

// Each table lists its modes in the order of their enumeration, which is
// also the order the command line's help and completion give them in.
constexpr std::array kStretchRows = {
    StretchRow{{StretchMode::None, "none", "None", "unscaled, centred"}, PlaceUnscaled},
    StretchRow{{StretchMode::Aspect45, "4:5", "4:5 aspect", "widened by 5/4, centred"}, PlaceAspect45},
    StretchRow{{StretchMode::Fit, "fit", "To fit", "largest size that fits, own proportions"}, PlaceFit},
    StretchRow{{StretchMode::Fit45, "fit4:5", "To fit 4:5", "as fit, widths counted at 5/4"}, PlaceFit45},
    StretchRow{{StretchMode::Full, "full", "Full", "stretched over the whole screen"}, PlaceFull},
    StretchRow{{StretchMode::Fill, "fill", "Fill", "as fit4:5 but covering the whole screen, the overflow cut off evenly"},
               PlaceFull, ShowFillPart},
};

// The last two of a dither's choice: whether it can run serpentine, and
// whether it aims at the screen's greys (the window's three keep their
// fixed tables).
constexpr std::string_view kDiffusion = "error diffusion";
constexpr std::string_view kOrdered = "ordered";
// The ordered rows leave serpentine off because each pixel is decided by the threshold at its own
// position, so the direction of the scan could not change the result.
constexpr std::array kDitherRows = {
    DitherRow{{DitherMode::None, "none", "None", "thresholds"}, DitherNone},
    DitherRow{{DitherMode::Pattern, "pattern", "Pattern", "2 x 2 checkerboard"}, DitherPattern},
    DitherRow{{DitherMode::Random, "random", "Random", "random thresholds"}, DitherRandom},
    DitherRow{{DitherMode::FloydSteinberg, "floyd-steinberg", "Floyd–Steinberg", kDiffusion, true, true}, DiffuseFloydSteinberg},
    DitherRow{{DitherMode::Atkinson, "atkinson", "Atkinson", kDiffusion, true, true}, DiffuseAtkinson},
    DitherRow{{DitherMode::Jarvis, "jarvis", "Jarvis", kDiffusion, true, true}, DiffuseJarvis},
    DitherRow{{DitherMode::Stucki, "stucki", "Stucki", kDiffusion, true, true}, DiffuseStucki},
    DitherRow{{DitherMode::Burkes, "burkes", "Burkes", kDiffusion, true, true}, DiffuseBurkes},
    DitherRow{{DitherMode::Sierra, "sierra", "Sierra", kDiffusion, true, true}, DiffuseSierra},
    DitherRow{{DitherMode::SierraTwoRow, "sierra-two-row", "Sierra two-row", kDiffusion, true, true}, DiffuseSierraTwoRow},
    DitherRow{{DitherMode::SierraLite, "sierra-lite", "Sierra Lite", kDiffusion, true, true}, DiffuseSierraLite},
    DitherRow{{DitherMode::Bayer4, "bayer4", "Bayer 4 × 4", kOrdered, false, true}, DitherBayer4},
    DitherRow{{DitherMode::Bayer8, "bayer8", "Bayer 8 × 8", kOrdered, false, true}, DitherBayer8},
    DitherRow{{DitherMode::BlueNoise, "blue-noise", "Blue noise", kOrdered, false, true}, DitherBlueNoise},
    DitherRow{{DitherMode::Dbs, "dbs", "Direct binary search", "direct binary search", false, true}, DitherByDirectSearch},
};

// AreaDraw is overloaded; the type of the draw member picks the form that scales a whole source.
// The form taking a reduction and a part can't be reached through this table.
constexpr std::array kResampleRows = {
    ResampleRow{{Resample::Nearest, "nearest", "Nearest", "the one picture pixel at its middle, as the window does"},
                NearestDraw},
    ResampleRow{{Resample::Area, "area", "Area",
                 "the mean of the whole picture area it covers; smoother, without the jagged noise of fine detail",
                 true},
                AreaDraw},
};

// A mode's row is found by its value alone.
template <typename Rows>
constexpr bool inEnumerationOrder(const Rows& rows) {
    // Fill, for example, stands at index 5, so its enumerator must have the value 5. A swapped,
    // repeated or skipped row makes some index differ from its value.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].choice.value) != i) return false;
    return true;
}
// Only the rows present are compared: an enumerator added at the end without a row still compiles,
// and looking it up then throws.
static_assert(inEnumerationOrder(kStretchRows) && inEnumerationOrder(kDitherRows) &&
              inEnumerationOrder(kResampleRows));

// The choices alone, for the front ends.
template <typename Row, std::size_t N>
constexpr auto choicesOf(const std::array<Row, N>& rows) {
    // Filled after it is created, so a choice type must be default-constructible and assignable in
    // a constant expression.
    std::array<decltype(Row::choice), N> choices{};
    for (std::size_t i = 0; i < N; ++i) choices[i] = rows[i].choice;
    return choices;
}
// These have static storage, so the spans and references handed out below stay valid for the whole
// run.
constexpr auto kStretchChoices = choicesOf(kStretchRows);
constexpr auto kDitherChoices = choicesOf(kDitherRows);
constexpr auto kResampleChoices = choicesOf(kResampleRows);

// Returns a reference into rows, so pass only a table that outlives the result. A value past the
// last row, such as 6 cast to StretchMode, throws std::out_of_range.
template <typename Rows, typename Mode>
const auto& rowOf(const Rows& rows, Mode mode) {
    return rows.at(static_cast<std::size_t>(mode));
}

}  // namespace

std::span<const StretchChoice> StretchChoices() { return kStretchChoices; }
std::span<const DitherChoice> DitherChoices() { return kDitherChoices; }
std::span<const ResampleChoice> ResampleChoices() { return kResampleChoices; }

const StretchChoice& ChoiceOf(StretchMode mode) { return rowOf(kStretchChoices, mode); }
const DitherChoice& ChoiceOf(DitherMode mode) { return rowOf(kDitherChoices, mode); }
const ResampleChoice& ChoiceOf(Resample mode) { return rowOf(kResampleChoices, mode); }

// The shown function needs a width and height above 0; LayoutReduction checks the crop before
// calling it, then lays out the size it returns.
const StretchRow& RowOf(StretchMode mode) { return rowOf(kStretchRows, mode); }
const DitherRow& RowOf(DitherMode mode) { return rowOf(kDitherRows, mode); }
const ResampleRow& RowOf(Resample mode) { return rowOf(kResampleRows, mode); }

}  // namespace greyport
