// What knowing the screen's greys is worth: on an organiser whose middle
// greys look like 100 and 190 rather than 85 and 170, each photograph
// rendered for the greys that screen shows and rendered for the even greys,
// both judged as that screen shows them - laid out by "fit" with area
// sampling, blurred with a Gaussian of sigma 1 and compared by RMSE (in
// greys) with the area layout. Every dither that aims at the screen's
// greys; photographs named on the command line in sets each begun by
// --set NAME. Prints Markdown tables: the mean per set of both, and the
// ratio of the two (mean and worst photograph).
//
//   other_greys [--greys A,B] [--set NAME] PHOTO...
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "methods.h"
#include "metrics.h"
#include "pipeline/import/import.h"
#include "pipeline/layout.h"
#include "vocabulary/mode_choices.h"

namespace greyport {
namespace {

struct PhotoSet {
    std::string name;
    std::vector<Bitmap> photos;
};

// The screen image as a screen of those greys shows it.
GreyField shownOn(const Bitmap& screen, const LevelGreys& greys) {
    GreyField f{screen.width(), screen.height(), {}};
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            f.grey.push_back(greys[static_cast<std::size_t>(screen.ScanLine(y)[x])]);
    return f;
}

// Blurred RMSE at sigma 1 of the photograph rendered by the dither for the
// greys aimedAt, as the screen of greys shows it.
double rmseOf(const Bitmap& photo, DitherMode dither, const ScreenGreys& aimedAt, const ScreenGreys& screen) {
    const Method method{"", {Resample::Area, false}, {128, 128, dither, false, aimedAt}};
    const Rect r = LayoutRect(StretchMode::Fit, photo.width(), photo.height());
    const GreyField reference = Blurred(FieldOf(LaidOut(photo, method.sampling), false), 1.0);
    return Rmse(Blurred(shownOn(Rendered(photo, method), GreysOfLevels(screen)), 1.0), reference, r);
}

bool aimsAtTheScreen(DitherMode mode) {
    return mode != DitherMode::None && mode != DitherMode::Pattern && mode != DitherMode::Random;
}

int run(int argc, char** argv) {
    ScreenGreys screen{100, 190};
    std::vector<PhotoSet> sets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--set" || arg == "--greys") && i + 1 == argc) {
            std::fprintf(stderr, "%s needs a value\n", arg.c_str());
            return 2;
        }
        if (arg == "--set") {
            sets.push_back({argv[++i], {}});
        } else if (arg == "--greys") {
            if (std::sscanf(argv[++i], "%d,%d", &screen.level1, &screen.level2) != 2) return 2;
        } else {
            if (sets.empty()) sets.push_back({"photographs", {}});
            Bitmap photo;
            ImportPicture(arg, ExtensionOf(arg), photo);
            sets.back().photos.push_back(std::move(photo));
        }
    }
    std::printf("### A screen of greys %d and %d: rendered for them, and for 85 and 170\n\n", screen.level1,
                screen.level2);
    std::printf("Blurred RMSE at sigma 1 (greys; lower is better), area sampling, as that screen shows the "
                "add-in.\n\n");
    std::printf("| dither | set | photographs | for %d, %d | for 85, 170 | ratio, mean | ratio, worst |\n",
                screen.level1, screen.level2);
    std::printf("|---|---|---:|---:|---:|---:|---:|\n");
    for (const DitherChoice& dither : DitherChoices()) {
        if (!aimsAtTheScreen(dither.value)) continue;
        for (const PhotoSet& set : sets) {
            double aimed = 0, even = 0, worst = 0;
            for (const Bitmap& photo : set.photos) {
                const double a = rmseOf(photo, dither.value, screen, screen);
                const double e = rmseOf(photo, dither.value, {}, screen);
                aimed += a, even += e;
                worst = std::max(worst, a / e);
            }
            const double n = static_cast<double>(set.photos.size());
            std::printf("| %s | %s | %zu | %.2f | %.2f | %.3f | %.3f |\n", std::string(dither.name).c_str(),
                        set.name.c_str(), set.photos.size(), aimed / n, even / n, aimed / even, worst);
        }
    }
    return 0;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) { return greyport::run(argc, argv); }
