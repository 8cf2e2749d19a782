#include "photo_sets.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "metrics.h"

namespace greyport {

namespace {

constexpr const char* kOurs = "area dbs";
constexpr const char* kPeer = "imagemagick floyd-steinberg";
constexpr std::array<double, kSigmas.size()> kGoal = {1.02, 0.85, 0.85};

// The pictures of each folder, folders in the order first met.
std::vector<std::pair<std::string, std::vector<std::size_t>>> setsOf(const std::vector<std::string>& folders,
                                                                      std::size_t firstPhoto) {
    std::vector<std::pair<std::string, std::vector<std::size_t>>> sets;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        auto set = std::find_if(sets.begin(), sets.end(), [&](const auto& s) { return s.first == folders[i]; });
        if (set == sets.end()) set = sets.insert(sets.end(), {folders[i], {}});
        set->second.push_back(firstPhoto + i);
    }
    return sets;
}

double meanOf(const std::vector<double>& values, const std::vector<std::size_t>& pictures) {
    double sum = 0;
    for (const std::size_t p : pictures) sum += values[p];
    return sum / static_cast<double>(pictures.size());
}

}  // namespace

void PrintPhotoSets(const std::vector<std::string>& folders, const std::vector<std::string>& methods,
                    const BlurredRmse& rmse, std::size_t firstPhoto) {
    const auto sets = setsOf(folders, firstPhoto);
    std::printf("\n### Mean blurred RMSE per set of photographs\n\n");
    for (std::size_t s = 0; s < sets.size(); ++s)
        std::printf("Set %c: %s (%zu photographs)  \n", static_cast<char>('A' + s), sets[s].first.c_str(),
                    sets[s].second.size());
    std::printf("\n| method |");
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (const double sigma : kSigmas) std::printf(" %c, sigma %.1f |", static_cast<char>('A' + s), sigma);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < sets.size() * kSigmas.size(); ++i) std::printf("---:|");
    std::map<std::string, std::size_t> row;
    for (std::size_t m = 0; m < methods.size(); ++m) {
        row[methods[m]] = m;
        std::printf("\n| %s |", methods[m].c_str());
        for (const auto& set : sets)
            for (std::size_t k = 0; k < kSigmas.size(); ++k) std::printf(" %.3f |", meanOf(rmse[k][m], set.second));
    }

    std::printf("\n\n### Mean blurred RMSE of %s over %s\n\n| set |", kOurs, kPeer);
    for (std::size_t k = 0; k < kSigmas.size(); ++k) std::printf(" sigma %.1f (goal %.2f) |", kSigmas[k], kGoal[k]);
    std::printf("\n|---|");
    for (std::size_t k = 0; k < kSigmas.size(); ++k) std::printf("---:|");
    bool met = true;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        std::printf("\n| %c |", static_cast<char>('A' + s));
        for (std::size_t k = 0; k < kSigmas.size(); ++k) {
            const double ratio =
                meanOf(rmse[k][row.at(kOurs)], sets[s].second) / meanOf(rmse[k][row.at(kPeer)], sets[s].second);
            met = met && ratio <= kGoal[k];
            std::printf(" %.3f |", ratio);
        }
    }
    std::printf("\n\nGoal met on every set: %s\n", met ? "yes" : "no");
}

}  // namespace greyport
