#pragma once

#include <string>
#include <vector>

namespace greyport {

// Blurred RMSE by blur (kSigmas), method and picture.
using BlurredRmse = std::vector<std::vector<std::vector<double>>>;

// For every set of photographs (those of one folder), the mean blurred RMSE
// of every method at every blur, and how area dbs compares with
// ImageMagick's Floyd-Steinberg: the goal is at most 0.85 of it at sigma 1
// and 1.5 and at most 1.02 at sigma 0.7, on every set. folders[i] holds
// picture firstPhoto + i.
void PrintPhotoSets(const std::vector<std::string>& folders, const std::vector<std::string>& methods,
                    const BlurredRmse& rmse, std::size_t firstPhoto);

}  // namespace greyport
