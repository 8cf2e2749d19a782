// What decoding JPEG photographs reduced for area sampling changes: each
// photograph laid out by area (greys and linear light) under every stretch
// mode from the whole picture and from the picture decoded at the layout's
// reduction, with the largest and the mean difference per layout pixel; then
// the quality bench's measures (blurred RMSE at sigma 1 and SSIM, against
// the area layout of the whole picture) of every area method by "fit", from
// the whole picture and from the reduced one, averaged over the photographs.
//
//   area_reduction PHOTO.jpg...     (bench/quality/photos names them)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "methods.h"
#include "metrics.h"
#include "pipeline/import/import.h"
#include "pipeline/layout.h"
#include "pipeline/reduction.h"
#include "pipeline/tone.h"
#include "vocabulary/grey_images.h"
#include "vocabulary/mode_choices.h"

namespace greyport {
namespace {

// The decoded bitmap stays with the reduction it was decoded at, because LayOut is given the two
// together when it lays out a reduced picture.
struct Reduced {
    Bitmap picture;
    Reduction reduction;
};

// Decodes the file afresh for one stretch mode. The reduction depends on the mode as well as on
// the picture's size, so a result for one mode is not reused for another.
Reduced reducedFor(const std::string& path, StretchMode stretch) {
    Reduced r;
    // A callback, because the reduction is worked out from dimensions that this function does not
    // have before the import runs. The callback's third argument plays no part in the choice.
    ImportReduction reduce{[stretch](int w, int h, int) { return LayoutReduction(stretch, std::nullopt, w, h); }, {}, false};
    ImportPicture(path, ExtensionOf(path), r.picture, kMaxPicturePixels, nullptr, &reduce);
    // The import was given reduce by pointer, so the reduction is read back only after it returns.
    r.reduction = reduce.reduction;
    return r;
}

// The largest difference, the sum of differences and the pixels compared.
struct Differences {
    // Sum and count are kept instead of a mean per photograph, so in the final mean every pixel
    // weighs the same and a photograph with a larger layout rectangle counts for more.
    int largest = 0;
    double sum = 0;
    long pixels = 0;
};

// Adds to d without clearing it, which lets one Differences gather all photographs of a stretch
// mode. The right and bottom edges of the rectangle are excluded.
void compare(const Bitmap& a, const Bitmap& b, const Rect& r, Differences& d) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const int diff = std::abs(a.pixel(x, y) - b.pixel(x, y));
            d.largest = std::max(d.largest, diff);
            d.sum += diff;
            ++d.pixels;
        }
}

// Works on a copy of the layout, so the caller can render the same layout by every method in turn.
// The generator is new on each call, so no state passes from one method to the next.
Bitmap rendered(const Bitmap& layout, const ToneSettings& tone) {
    GreyImages images;
    images.layoutbitmap = layout;
    DitherGenerator generator;
    RenderScreen(images.layoutbitmap, images.screen, tone, generator);
    return images.screen;
}

// Gathers layout differences for every stretch mode, and the screen measures for fit alone, then
// prints both tables and turns the largest relative change into the exit status.
int run(int argc, char** argv) {
    const std::span<const StretchChoice> stretches = StretchChoices();
    std::vector<Differences> grey(stretches.size()), linear(stretches.size());
    std::vector<Method> methods;
    for (const Method& m : AllMethods())
        if (m.sampling.resample == Resample::Area) methods.push_back(m);
    std::vector<double> rmseWhole(methods.size()), rmseReduced(methods.size()), ssimWhole(methods.size()),
        ssimReduced(methods.size());
    const int photos = argc - 1;
    for (int i = 1; i < argc; ++i) {
        Bitmap whole;
        ImportPicture(argv[i], ExtensionOf(argv[i]), whole);
        for (std::size_t s = 0; s < stretches.size(); ++s) {
            const StretchMode stretch = stretches[s].value;
            const Reduced reduced = reducedFor(argv[i], stretch);
            for (const bool linearLight : {false, true}) {
                const Sampling area{Resample::Area, linearLight};
                GreyImages a, b;
                // The rectangle found for the whole picture also bounds the comparison with the
                // reduced one, so both layouts are read over the same pixels.
                const Rect r = LayOut(stretch, whole, a.layoutbitmap, area);
                LayOut(stretch, reduced.picture, reduced.reduction, b.layoutbitmap, area, std::nullopt);
                compare(a.layoutbitmap, b.layoutbitmap, r, linearLight ? linear[s] : grey[s]);
            }
            if (stretch != StretchMode::Fit) continue;
            GreyImages a, b;
            const Rect r = LayOut(stretch, whole, a.layoutbitmap, {Resample::Area, false});
            LayOut(stretch, reduced.picture, reduced.reduction, b.layoutbitmap, {Resample::Area, false}, std::nullopt);
            // The whole picture's layout is the reference for both renderings, so whatever the
            // reduced decode changes in the layout counts against the reduced figures.
            const GreyField reference = Blurred(FieldOf(a.layoutbitmap, false), 1.0);
            for (std::size_t m = 0; m < methods.size(); ++m) {
                // Screens hold levels 0..3 and are turned into greys here, hence true; the layout
                // above already holds greys, hence false.
                const GreyField fromWhole = Blurred(FieldOf(rendered(a.layoutbitmap, methods[m].tone), true), 1.0);
                const GreyField fromReduced = Blurred(FieldOf(rendered(b.layoutbitmap, methods[m].tone), true), 1.0);
                // Each term is divided by the number of photographs as it is added, so after the
                // last photograph these sums are the means.
                rmseWhole[m] += Rmse(fromWhole, reference, r) / photos;
                rmseReduced[m] += Rmse(fromReduced, reference, r) / photos;
                ssimWhole[m] += Ssim(fromWhole, reference, r) / photos;
                ssimReduced[m] += Ssim(fromReduced, reference, r) / photos;
            }
            std::fprintf(stderr, "%s: reduced %d\n", argv[i], reduced.reduction.factor);
        }
    }
    std::printf("### Area layouts from the reduced decode against the whole one, %d photographs\n\n", photos);
    std::printf("| stretch | largest (greys) | mean (greys) | largest, linear light | mean, linear light |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    // The divisor is at least 1, so a mode that compared no pixels prints a mean of 0.
    for (std::size_t s = 0; s < stretches.size(); ++s)
        std::printf("| %s | %d | %.3f | %d | %.3f |\n", std::string(stretches[s].name).c_str(), grey[s].largest,
                    grey[s].sum / static_cast<double>(std::max(grey[s].pixels, 1L)), linear[s].largest,
                    linear[s].sum / static_cast<double>(std::max(linear[s].pixels, 1L)));
    std::printf("\n### Blurred RMSE (sigma 1) and SSIM of the area methods by fit, mean over the photographs\n\n");
    std::printf("| method | RMSE whole | RMSE reduced | ratio | SSIM whole | SSIM reduced | ratio |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    double worst = 0;
    for (std::size_t m = 0; m < methods.size(); ++m) {
        const double rmseRatio = rmseReduced[m] / rmseWhole[m], ssimRatio = ssimReduced[m] / ssimWhole[m];
        // A change in either direction counts, even an improvement. RMSE 10.00 whole and 10.05
        // reduced give a ratio of 1.005, a change of 0.005, printed as 0.50 %.
        worst = std::max({worst, std::abs(rmseRatio - 1), std::abs(ssimRatio - 1)});
        std::printf("| %s | %.3f | %.3f | %.4f | %.4f | %.4f | %.4f |\n", methods[m].name.c_str(), rmseWhole[m],
                    rmseReduced[m], rmseRatio, ssimWhole[m], ssimReduced[m], ssimRatio);
    }
    std::printf("\nlargest change of a measure: %.2f %% (limit 1 %%)\n", 100 * worst);
    // The unrounded value decides: 0.01004 prints as 1.00 % and still returns 1.
    return worst <= 0.01 ? 0 : 1;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) { return greyport::run(argc, argv); }
