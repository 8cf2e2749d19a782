/*
 * Builds the add-ins a person uses to find the screen's greys, and turns the patch numbers read
 * off them into greys and back. Each add-in is a screen bitmap drawn or dithered here, then given
 * an icon and assembled into bytes by one shared helper. Patch numbers and greys are tied together
 * by CalibrationGrey alone, so the reading text, the parsing and the reverse lookups follow the
 * same scale. The functions keep no state between calls, and those that judge user input answer
 * with an empty optional or a refusal text rather than throwing.
 */
#include "conversion/calibration_addin.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "addin/addin_file.h"
#include "conversion/screen_greys_text.h"
#include "pipeline/calibration_picture.h"
#include "pipeline/check_picture.h"
#include "pipeline/icon.h"
#include "pipeline/tone.h"
#include "raster/canvas.h"
#include "vocabulary/grey_images.h"

namespace greyport {

namespace {

// An add-in of the screen given, its icon drawn from it as every add-in's is.
std::vector<std::uint8_t> addinOf(const char* title, const char* description, const Bitmap& screen) {
    GreyImages images;
    Canvas icon(images.ico);
    DrawIcon(icon, screen);
    return AssembleAddin(title, description, images.ico, screen);
}

// The picture dithered as a conversion with stretch none would dither it.
Bitmap floydSteinberg(const Bitmap& layout, const ScreenGreys& greys) {
    // Tone settings not set here keep their defaults. The generator is new on each call, so
    // nothing carries over from one dithering to the next.
    GreyImages images;
    ToneSettings tone;
    tone.dither = DitherMode::FloydSteinberg;
    tone.greys = greys;
    DitherGenerator unused;
    RenderScreen(layout, images.screen, tone, unused);
    // A member of a local is not moved on return by itself; without the move the bitmap would be
    // copied.
    return std::move(images.screen);
}

// Takes exactly two whole numbers around the first comma. "11,12" passes; "11, 12" fails because
// from_chars skips no space, and "1,2,3" fails because the second part stops at its comma. A
// number too large for int fails too. On failure first or second may already have been written, so
// callers must not use them then.
bool readPair(std::string_view text, int& first, int& second) {
    const auto whole = [](std::string_view part, int& number) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        return !part.empty() && error == std::errc() && end == part.data() + part.size();
    };
    const std::size_t comma = text.find(',');
    return comma != std::string_view::npos && whole(text.substr(0, comma), first) &&
           whole(text.substr(comma + 1), second);
}

}  // namespace

std::vector<std::uint8_t> CalibrationAddin() {
    GreyImages images;
    DrawCalibration(images.screen);
    return addinOf(kCalibrationTitle, kCalibrationDescription, images.screen);
}

std::vector<std::uint8_t> FineCalibrationAddin(const ScreenGreys& around) {
    GreyImages images;
    DrawCalibration(images.screen, FineCalibration(around));
    return addinOf(kFineCalibrationTitle, kFineCalibrationDescription, images.screen);
}

// The layout is dithered whole for each pair of greys and the right half copied over afterwards.
// Floyd-Steinberg passes its error on to neighbouring pixels, so dithering each half alone would
// change the dots near the seam. Both passes share one layout, which carries the labels for both
// pairs.
Bitmap CheckScreen(const ScreenGreys& yours) {
    const ScreenGreys even;
    const Bitmap layout = CheckLayout(yours, even);
    Bitmap screen = floydSteinberg(layout, yours);
    const Bitmap right = floydSteinberg(layout, even);
    for (int y = 0; y < screen.height(); ++y)
        std::copy(right.ScanLine(y) + kCheckHalfWidth, right.ScanLine(y) + screen.width(),
                  screen.ScanLine(y) + kCheckHalfWidth);
    return screen;
}

std::vector<std::uint8_t> CheckAddin(const ScreenGreys& yours) {
    return addinOf(kCheckTitle, kCheckDescription, CheckScreen(yours));
}

// The coarse add-in is the same whatever greys are passed.
std::vector<std::uint8_t> CalibrationAddinOf(CalibrationKind kind, const ScreenGreys& greys) {
    switch (kind) {
    case CalibrationKind::Coarse: return CalibrationAddin();
    case CalibrationKind::Fine: return FineCalibrationAddin(greys);
    case CalibrationKind::Check: return CheckAddin(greys);
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new kind is left out.
    throw std::logic_error("no calibration add-in of that kind");
}

std::string CalibrationFileName(CalibrationKind kind) {
    switch (kind) {
    case CalibrationKind::Coarse: return "greys.adn";
    case CalibrationKind::Fine: return "greys-fine.adn";
    case CalibrationKind::Check: return "greys-check.adn";
    }
    throw std::logic_error("no calibration add-in of that kind");
}

// The patch count and spacing come from constants, but "patch 8" is written out and must be
// changed by hand if the centre patch moves.
std::string FineCalibrationReadingText() {
    return "The finer calibration add-in is made around the screen's greys found with the first: on each half its " +
           std::to_string(kCalibrationPatches) + " patches lie " + std::to_string(kFineCalibrationStep) +
           " greys apart, patch 8 at the grey found, and each is labelled with its grey. Find again on each half "
           "the patch that blends best into its field: the two labels, top half first, are the screen's greys.";
}

// The "85,170" here is written out and has to agree with the default ScreenGreys that CheckScreen
// uses for the right half.
std::string CheckReadingText() {
    return "The check add-in shows a ramp from black to white above a lit ball twice, dithered for two pairs of "
           "greys, each half labelled at its top with its own: the left half for the screen's greys given, the "
           "right half for the even greys 85,170. On the organiser the half made for its own greys looks even, "
           "its ramp smooth and its ball round; the other shows bands. If the left half is not the even one, "
           "calibrate again.";
}

std::string CalibrationReadingText() {
    // Number 0 is no patch: it yields the constant part of the formula. On the top half that
    // constant plus eight steps gives 85, the even grey named for patch 8.
    const auto greyOf = [](int level) {
        return std::to_string(CalibrationGrey(level, 0)) + " + " + std::to_string(kCalibrationStep) + " x N";
    };
    return "Open the calibration add-in on the organiser at the screen contrast you use. Its top half is a field "
           "of grey level 1, its bottom half of level 2, each with " +
           std::to_string(kCalibrationPatches) +
           " numbered patches of black and white dots. Hold it at arm's length and find on each half the patch "
           "that blends best into the field around it, its border all but gone. Those two patches give the "
           "screen's greys: on the top half patch N is grey " +
           greyOf(1) + ", on the bottom half " + greyOf(2) + " (patch 8 on each is the even grey, 85 or 170).";
}

std::optional<ScreenGreys> GreysOfPatches(int level1Patch, int level2Patch) {
    for (const int number : {level1Patch, level2Patch})
        if (number < 1 || number > kCalibrationPatches) return std::nullopt;
    // The last member marks the greys as given by patch numbers. The range check above must come
    // first, so that no grey is worked out for a number without a patch.
    const ScreenGreys greys{CalibrationGrey(1, level1Patch), CalibrationGrey(2, level2Patch), true};
    // Equal greys are refused as well as reversed ones.
    if (greys.level1 >= greys.level2) return std::nullopt;
    return greys;
}

// Must refuse the same pairs as GreysOfPatches, since ReadPatches calls it to explain an empty
// result.
std::string PatchesRefusal(int level1Patch, int level2Patch) {
    for (const int number : {level1Patch, level2Patch})
        if (number < 1 || number > kCalibrationPatches)
            return "Value " + std::to_string(number) + " not in range 1 to " + std::to_string(kCalibrationPatches);
    ScreenGreys unused;
    // Writes the greys as text and reads them back for the refusal alone, so greys out of order
    // are worded as they are when typed in directly.
    return ReadScreenGreys(ScreenGreysText({CalibrationGrey(1, level1Patch), CalibrationGrey(2, level2Patch)}), unused);
}

std::optional<std::array<int, 2>> PatchesOfGreys(const ScreenGreys& greys) {
    // The nearest patch is merely a candidate, since one is found for any grey. The comparison
    // below rejects greys lying between patches or beyond the last one: 85 and 170 give 8 and 8,
    // while a grey one off a patch gives none.
    std::array<int, 2> patches{NearestPatch(1, greys.level1), NearestPatch(2, greys.level2)};
    if (CalibrationGrey(1, patches[0]) != greys.level1 || CalibrationGrey(2, patches[1]) != greys.level2)
        return std::nullopt;
    return patches;
}

// The caller's greys are written on success alone, so a refused text leaves the earlier choice in
// place.
std::string ReadPatches(std::string_view text, ScreenGreys& greys) {
    int first = 0, second = 0;
    if (!readPair(text, first, second))
        return "takes N,M: the numbers of the calibration add-in's patches that blend into its top and bottom "
               "halves, two whole numbers such as 11,12";
    const std::optional<ScreenGreys> read = GreysOfPatches(first, second);
    if (!read) return PatchesRefusal(first, second);
    greys = *read;
    return {};
}

std::string PatchesText(const std::array<int, 2>& patches) {
    return std::to_string(patches[0]) + "," + std::to_string(patches[1]);
}

int GreyOfPatch(int level, int number) { return CalibrationGrey(level, number); }

PatchRange PatchesWithin(int level, int lowest, int highest) {
    // Starts inverted, 17 and 0 for 16 patches, so a range that holds no patch comes back with
    // first above last. The first match pulls both ends to its own number.
    PatchRange within{.first = kCalibrationPatches + 1, .last = 0};
    for (int number = 1; number <= kCalibrationPatches; ++number) {
        const int grey = CalibrationGrey(level, number);
        if (grey < lowest || grey > highest) continue;
        within.first = std::min(within.first, number);
        within.last = number;
    }
    return within;
}

int NearestPatch(int level, int grey) {
    int nearest = 1;
    // The strict comparison keeps the lower number on a tie. A grey outside the scale gets the
    // patch at the nearer end, so the result is a valid patch number for any grey.
    for (int number = 2; number <= kCalibrationPatches; ++number)
        if (std::abs(CalibrationGrey(level, number) - grey) < std::abs(CalibrationGrey(level, nearest) - grey))
            nearest = number;
    return nearest;
}

}  // namespace greyport
