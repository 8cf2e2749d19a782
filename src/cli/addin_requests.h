#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/picture_command.h"
#include "conversion/setting_rows.h"

namespace greyport {

// One `inspect` run: what each add-in holds, as text or JSON, and whether its
// program shows the picture on an emulated organiser.
struct InspectRequest {
    std::vector<std::string> files;
    bool json = false;
    bool run = false;
};

// One `export` run: an add-in's picture, as a screen of the given settings
// (the rows export takes, read into screen) shows it, and optionally its
// icon, as PNG.
struct ExportRequest {
    std::string file;
    std::string output;
    int scale = 1;
    std::optional<std::string> icon;
    PictureCommand screen = FreshCommand();
};

// One `calibration` run: the calibration add-in written to output.
struct CalibrationRequest {
    std::string output;
};

}  // namespace greyport
