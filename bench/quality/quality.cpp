// How close each sampling and dither comes to the picture, as the eye sees
// it at reading distance: the screen image and the area-averaged picture at
// 240 x 120 ("fit"), both blurred with a Gaussian of sigma 0.7, 1 and 1.5
// pixels, compared by RMSE (in greys) and, at sigma 1, SSIM. ImageMagick's
// dithers of the same area layout are measured beside ours, and so is the
// floor of each photograph (floor.h), kept in the folder after
// --floor-cache. Pictures: those made in code and the photographs named on
// the command line, in sets each begun by --set NAME. Prints Markdown tables.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "floor.h"
#include "methods.h"
#include "metrics.h"
#include "peer.h"
#include "photo_sets.h"
#include "pipeline/import/import.h"
#include "pipeline/layout.h"
#include "synthetic_pictures.h"
#include "vocabulary/mode_choices.h"

namespace greyport {
namespace {

struct Scores {
    std::array<double, kSigmas.size()> rmse;
    double ssim;
};

// The file's name; for a wallpaper kept as NAME/contents/images/SIZE.jpg,
// NAME.
std::string baseName(const std::string& path) {
    const std::size_t contents = path.find("/contents/images/");
    if (contents != std::string::npos) return baseName(path.substr(0, contents));
    const std::size_t slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find_last_of('.'));
    return name.substr(0, name.find("_by_"));  // the photographer's name makes a column too wide
}

// Our methods' scores, then the peer's.
std::vector<Scores> scoresOf(const Bitmap& picture, const std::vector<Method>& methods) {
    const Rect r = LayoutRect(StretchMode::Fit, picture.width(), picture.height());
    const Bitmap layout = LaidOut(picture, {Resample::Area, false});
    std::vector<Bitmap> screens;
    for (const Method& m : methods) screens.push_back(Rendered(picture, m));
    for (const PeerMethod& m : PeerMethods()) screens.push_back(PeerRendered(layout, m));
    std::vector<Scores> scores(screens.size());
    for (std::size_t s = 0; s < kSigmas.size(); ++s) {
        const GreyField reference = Blurred(FieldOf(layout, false), kSigmas[s]);
        for (std::size_t m = 0; m < screens.size(); ++m) {
            const GreyField seen = Blurred(FieldOf(screens[m], true), kSigmas[s]);
            scores[m].rmse[s] = Rmse(seen, reference, r);
            if (s == kSigmaOne) scores[m].ssim = Ssim(seen, reference, r);
        }
    }
    return scores;
}

void printTable(const char* title, const std::vector<std::string>& columns, const std::vector<std::string>& rows,
                const std::vector<std::vector<double>>& cells, const char* format) {
    std::printf("\n### %s\n\n| method |", title);
    for (const std::string& c : columns) std::printf(" %s |", c.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < columns.size(); ++i) std::printf("---:|");
    std::printf("\n");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::printf("| %s |", rows[row].c_str());
        for (const double v : cells[row]) std::printf(format, v);
        std::printf("\n");
    }
}

int run(int argc, char** argv) {
    std::vector<NamedPicture> pictures = SyntheticPictures();
    const std::size_t firstPhoto = pictures.size();
    std::vector<PhotoSet> sets;
    std::string floorCache;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--set" || arg == "--floor-cache") && i + 1 == argc) {
            std::fprintf(stderr, "%s needs a value\n", arg.c_str());
            return 2;
        }
        if (arg == "--set") {
            sets.push_back({argv[++i], {}});
        } else if (arg == "--floor-cache") {
            floorCache = argv[++i];
        } else {
            if (sets.empty()) sets.push_back({"photographs", {}});
            sets.back().pictures.push_back(pictures.size());
            NamedPicture photo{baseName(arg), {}};
            ImportPicture(arg, ExtensionOf(arg), photo.picture);
            pictures.push_back(std::move(photo));
        }
    }
    const std::vector<Method> methods = AllMethods();
    std::vector<std::string> columns, rows;
    for (const NamedPicture& p : pictures) columns.push_back(p.name);
    for (const Method& m : methods) rows.push_back(m.name);
    for (const PeerMethod& m : PeerMethods()) rows.push_back(m.name);

    BlurredRmse blurred(kSigmas.size(), std::vector<std::vector<double>>(rows.size()));
    std::vector<std::vector<double>> ssim(rows.size());
    for (const NamedPicture& p : pictures) {
        const std::vector<Scores> s = scoresOf(p.picture, methods);
        for (std::size_t m = 0; m < rows.size(); ++m) {
            for (std::size_t k = 0; k < kSigmas.size(); ++k) blurred[k][m].push_back(s[m].rmse[k]);
            ssim[m].push_back(s[m].ssim);
        }
    }
    for (std::size_t k = 0; k < kSigmas.size(); ++k) {
        char title[80];
        std::snprintf(title, sizeof title, "Blurred RMSE, sigma %.1f (greys; lower is better)", kSigmas[k]);
        printTable(title, columns, rows, blurred[k], " %.2f |");
    }
    printTable("SSIM of the pictures blurred with sigma 1 (1 is identical)", columns, rows, ssim, " %.4f |");
    if (firstPhoto == pictures.size()) return 0;
    std::erase_if(sets, [](const PhotoSet& set) { return set.pictures.empty(); });
    std::vector<Floor> floors(pictures.size());
    for (std::size_t p = firstPhoto; p < pictures.size(); ++p) {
        const Bitmap& picture = pictures[p].picture;
        floors[p] = FloorOf(LaidOut(picture, {Resample::Area, false}),
                            LayoutRect(StretchMode::Fit, picture.width(), picture.height()), floorCache);
    }
    PrintPhotoSets(sets, columns, rows, blurred, floors);

    const std::vector<std::vector<double>>& rmse = blurred[kSigmaOne];

    std::map<std::string, std::size_t> row;
    for (std::size_t m = 0; m < methods.size(); ++m) row[methods[m].name] = m;
    const std::vector<std::string> photos(columns.begin() + static_cast<std::ptrdiff_t>(firstPhoto), columns.end());
    // How far nearest sampling alone strays from the area mean, before any
    // dither: where this is small, area has little to remove.
    std::vector<double> sampling;
    for (std::size_t p = firstPhoto; p < pictures.size(); ++p) {
        const Bitmap& picture = pictures[p].picture;
        const Rect r = LayoutRect(StretchMode::Fit, picture.width(), picture.height());
        sampling.push_back(Rmse(Blurred(FieldOf(LaidOut(picture, {}), false), 1.0),
                                Blurred(FieldOf(LaidOut(picture, {Resample::Area, false}), false), 1.0), r));
    }
    printTable("Blurred RMSE of the nearest layout (256 greys, no dither) against the area layout", photos,
               {"nearest sampling"}, {sampling}, " %.2f |");
    auto photoRatios = [&](const std::string& over, const std::string& under) {
        std::vector<double> ratios;
        for (std::size_t p = firstPhoto; p < pictures.size(); ++p) ratios.push_back(rmse[row[over]][p] / rmse[row[under]][p]);
        return ratios;
    };

    // The error diffusion (a dither that runs serpentine) with area sampling
    // that does best over all photographs.
    std::string best;
    double bestMean = 1e9;
    for (const Method& m : methods) {
        if (m.sampling.resample != Resample::Area || !ChoiceOf(m.tone.dither).serpentine) continue;
        double mean = 0;
        for (std::size_t p = firstPhoto; p < pictures.size(); ++p) mean += rmse[row[m.name]][p];
        if (mean < bestMean) bestMean = mean, best = m.name;
    }
    const std::vector<double> goal = photoRatios(best, "nearest pattern");
    printTable(("RMSE of " + best + " over nearest pattern, per photograph").c_str(), photos, {best}, {goal}, " %.3f |");
    std::printf("\nAt most half on every photograph: %s (largest %.3f)\n",
                *std::max_element(goal.begin(), goal.end()) <= 0.5 ? "yes" : "no",
                *std::max_element(goal.begin(), goal.end()));

    std::vector<std::string> dithers;
    std::vector<std::vector<double>> areaOverNearest;
    for (const Method& m : methods) {
        if (m.sampling.resample != Resample::Area) continue;
        const std::string dither = m.name.substr(5);
        dithers.push_back(dither);
        areaOverNearest.push_back(photoRatios(m.name, "nearest " + dither));
    }
    printTable("RMSE of area over nearest, per dither and photograph", photos, dithers, areaOverNearest, " %.3f |");
    double largest = 0;
    for (const auto& r : areaOverNearest) largest = std::max(largest, *std::max_element(r.begin(), r.end()));
    std::printf("\nArea lowers the RMSE of every dither on every photograph: %s (largest ratio %.3f)\n",
                largest < 1 ? "yes" : "no", largest);
    return 0;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) { return greyport::run(argc, argv); }
