/*
 * Prints two Markdown tables that sum up the benchmark by set of photographs: the mean error of
 * every method, then one method's error against ImageMagick's and against the floor. A set holds
 * picture indices, which pick the entries out of rmse[sigma][method][picture] and
 * floors[picture][sigma]. Each set must hold at least one picture, because the means divide by its
 * size and the search for the worst starts from its first.
 */
#include "photo_sets.h"

#include <cstdio>
#include <map>

#include "metrics.h"

namespace greyport {

namespace {

// Both names must match entries of methods exactly, or row.at throws after the first table is
// already printed.
constexpr const char* kOurs = "area dbs";
constexpr const char* kPeer = "imagemagick floyd-steinberg";
// Upper limits on the ratio of means, in the order of kSigmas.
constexpr std::array<double, kSigmas.size()> kGoal = {0.93, 0.76, 0.62};

// values covers all the benchmark's pictures; only those listed in pictures count.
double meanOf(const std::vector<double>& values, const std::vector<std::size_t>& pictures) {
    double sum = 0;
    for (const std::size_t p : pictures) sum += values[p];
    return sum / static_cast<double>(pictures.size());
}

char letterOf(std::size_t set) { return static_cast<char>('A' + set); }

void printMeans(const std::vector<PhotoSet>& sets, const std::vector<std::string>& methods, const BlurredRmse& rmse) {
    std::printf("\n### Mean blurred RMSE per set of photographs\n\n");
    // The two spaces before the newline are a Markdown line break.
    for (std::size_t s = 0; s < sets.size(); ++s)
        std::printf("Set %c: %s (%zu photographs)  \n", letterOf(s), sets[s].name.c_str(), sets[s].pictures.size());
    std::printf("\n| method |");
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (const double sigma : kSigmas) std::printf(" %c, sigma %.1f |", letterOf(s), sigma);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < sets.size() * kSigmas.size(); ++i) std::printf("---:|");
    for (std::size_t m = 0; m < methods.size(); ++m) {
        std::printf("\n| %s |", methods[m].c_str());
        for (const PhotoSet& set : sets)
            for (std::size_t k = 0; k < kSigmas.size(); ++k) std::printf(" %.3f |", meanOf(rmse[k][m], set.pictures));
    }
    std::printf("\n");
}

}  // namespace

void PrintPhotoSets(const std::vector<PhotoSet>& sets, const std::vector<std::string>& pictureNames,
                    const std::vector<std::string>& methods, const BlurredRmse& rmse,
                    const std::vector<Floor>& floors) {
    printMeans(sets, methods, rmse);
    std::map<std::string, std::size_t> row;
    for (std::size_t m = 0; m < methods.size(); ++m) row[methods[m]] = m;
    const std::size_t ours = row.at(kOurs), peer = row.at(kPeer);

    std::printf("\n### Blurred RMSE of %s over %s, and over the floor\n\n", kOurs, kPeer);
    std::printf("Mean over the set's photographs (goal), the worst photograph's ratio (goal 1), and dbs over the "
                "floor: the mean RMSE of a search run to the end for each sigma's own Gaussian from serpentine "
                "Floyd-Steinberg.\n\n| set |");
    for (const double sigma : kSigmas) std::printf(" sigma %.1f |", sigma);
    for (const double sigma : kSigmas) std::printf(" worst, sigma %.1f |", sigma);
    for (const double sigma : kSigmas) std::printf(" over floor, sigma %.1f |", sigma);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < 3 * kSigmas.size(); ++i) std::printf("---:|");
    // One miss in any set, on a mean or on a worst photograph, turns this false for good; the
    // floor columns have no say.
    bool met = true;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const std::vector<std::size_t>& pictures = sets[s].pictures;
        std::printf("\n| %c |", letterOf(s));
        for (std::size_t k = 0; k < kSigmas.size(); ++k) {
            // A ratio of means, not a mean of ratios: errors of 1 and 9 against 2 and 10 give 10 /
            // 12 = 0.833, not 0.7, so pictures with large errors weigh more.
            const double ratio = meanOf(rmse[k][ours], pictures) / meanOf(rmse[k][peer], pictures);
            // Tested before rounding, so 0.9304 prints as 0.930 yet misses a goal of 0.93.
            met = met && ratio <= kGoal[k];
            std::printf(" %.3f (%.2f) |", ratio, kGoal[k]);
        }
        for (std::size_t k = 0; k < kSigmas.size(); ++k) {
            std::size_t worst = pictures.front();
            // Strictly greater, so on a tie the earlier photograph is named.
            for (const std::size_t p : pictures)
                if (rmse[k][ours][p] / rmse[k][peer][p] > rmse[k][ours][worst] / rmse[k][peer][worst]) worst = p;
            const double ratio = rmse[k][ours][worst] / rmse[k][peer][worst];
            met = met && ratio <= 1;
            std::printf(" %.3f %s |", ratio, pictureNames[worst].c_str());
        }
        for (std::size_t k = 0; k < kSigmas.size(); ++k) {
            double floor = 0;
            for (const std::size_t p : pictures) floor += floors[p][k];
            // The mean times the count is the sum again, so this divides sum by sum, which equals
            // the ratio of the two means.
            std::printf(" %.3f |", meanOf(rmse[k][ours], pictures) * static_cast<double>(pictures.size()) / floor);
        }
    }
    std::printf("\n\nGoals met on every set: %s\n", met ? "yes" : "no");
}

}  // namespace greyport
