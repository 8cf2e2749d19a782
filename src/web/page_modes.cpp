/*
 * Holds the fixed tables of stretch, dither and resampling modes and looks a mode up by its name.
 * The accessors hand out spans over constexpr arrays, so a span stays valid for the whole run and
 * copies no entries. ModeNamed searches whichever span it is given.
 */
#include "web/page_modes.h"

#include "platform/error.h"

namespace greyport {

namespace {

constexpr PageMode<StretchMode> kStretchModes[] = {
    {"none", "None", StretchMode::None},     {"4:5", "4:5 aspect", StretchMode::Aspect45},
    {"fit", "To fit", StretchMode::Fit},     {"fit4:5", "To fit 4:5", StretchMode::Fit45},
    {"full", "Full", StretchMode::Full},
};

constexpr PageMode<DitherMode> kDitherModes[] = {
    {"none", "None", DitherMode::None},
    {"pattern", "Pattern", DitherMode::Pattern},
    {"random", "Random", DitherMode::Random},
    {"floyd-steinberg", "Floyd-Steinberg", DitherMode::FloydSteinberg},
    {"atkinson", "Atkinson", DitherMode::Atkinson},
    {"jarvis", "Jarvis", DitherMode::Jarvis},
    {"stucki", "Stucki", DitherMode::Stucki},
    {"burkes", "Burkes", DitherMode::Burkes},
    {"sierra", "Sierra", DitherMode::Sierra},
    {"sierra-two-row", "Sierra two-row", DitherMode::SierraTwoRow},
    {"sierra-lite", "Sierra lite", DitherMode::SierraLite},
    {"bayer4", "Bayer 4 × 4", DitherMode::Bayer4},
    {"bayer8", "Bayer 8 × 8", DitherMode::Bayer8},
    {"blue-noise", "Blue noise", DitherMode::BlueNoise},
};

constexpr PageMode<Resample> kResamplings[] = {
    {"nearest", "Nearest", Resample::Nearest},
    {"area", "Area", Resample::Area},
};

}  // namespace

std::span<const PageMode<StretchMode>> StretchModes() { return kStretchModes; }
std::span<const PageMode<DitherMode>> DitherModes() { return kDitherModes; }
std::span<const PageMode<Resample>> Resamplings() { return kResamplings; }

template <class Mode>
Mode ModeNamed(std::span<const PageMode<Mode>> modes, const std::string& name) {
    for (const PageMode<Mode>& entry : modes)
        if (name == entry.name) return entry.mode;
    // The comparison is exact and looks at names, not captions: "fit" finds StretchMode::Fit,
    // while "To fit" or "Fit" ends here.
    throw Error("Unknown mode " + name);
}

// The header only declares the template, so these instantiations are what callers in other files
// link against; a further mode type needs its own line here.
template StretchMode ModeNamed(std::span<const PageMode<StretchMode>>, const std::string&);
template DitherMode ModeNamed(std::span<const PageMode<DitherMode>>, const std::string&);
template Resample ModeNamed(std::span<const PageMode<Resample>>, const std::string&);

}  // namespace greyport
