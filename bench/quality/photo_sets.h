#pragma once

#include <string>
#include <vector>

#include "floor.h"

namespace greyport {

// Blurred RMSE by blur (kSigmas), method and picture.
using BlurredRmse = std::vector<std::vector<std::vector<double>>>;

// A set of photographs: its name and its pictures' places among all the
// benchmark's pictures.
struct PhotoSet {
    std::string name;
    std::vector<std::size_t> pictures;
};

// For every set, the mean blurred RMSE of every method at every blur, and
// how area dbs compares with ImageMagick's Floyd-Steinberg - the mean over
// the set, with the goals of at most 0.93, 0.76 and 0.62 of it at sigma
// 0.7, 1 and 1.5, and the worst photograph's, with the goal of no more than
// ImageMagick's - and with the floor (floors[p] of picture p).
void PrintPhotoSets(const std::vector<PhotoSet>& sets, const std::vector<std::string>& pictureNames,
                    const std::vector<std::string>& methods, const BlurredRmse& rmse,
                    const std::vector<Floor>& floors);

}  // namespace greyport
