#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conversion/stored_addin_run.h"

namespace greyport {

// Where a picture is not white: right and bottom exclusive.
struct PictureBox {
    int left;
    int top;
    int right;
    int bottom;
};

// What `inspect` tells of one sound add-in file.
struct AddinReport {
    std::string title;
    std::string description;
    PartSizes parts;
    bool standardViewer = false;
    std::optional<PictureBox> picture;  // nullopt for a screen white all over
    bool fillsScreen = false;           // the picture reaches every edge of the screen
    std::vector<std::string> icon;      // 32 rows of 40 characters: '#' black, '.' white
    std::optional<ViewerRun> run;       // when the program was run
};

// What `inspect` tells of the add-in; with run, its program is run on the
// emulated organiser.
AddinReport ReportOnAddin(const StoredAddin& addin, bool run);

// Whether an inspected file is sound: readable, and when run, its program
// doing what the viewer promises.
bool IsSound(const AddinReport& report);

}  // namespace greyport
