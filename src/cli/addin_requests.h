#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/picture_command.h"
#include "conversion/settings.h"
#include "raster/screen_look.h"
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
    // The picture as the organiser's panel shows it, in colour, rather than
    // in its greys alone.
    bool screenLook = false;
    ScreenLook look = {};
};

// One `calibration` run: the calibration add-in written to output, the
// finer one around fine's greys, or the check add-in of check's greys.
struct CalibrationRequest {
    std::string output;
    std::optional<ScreenGreys> fine;
    std::optional<ScreenGreys> check;
};

}  // namespace greyport
