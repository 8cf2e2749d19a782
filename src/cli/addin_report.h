#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "addin/viewer_check.h"

namespace greyport {

// The bytes of each part of an add-in file, in file order.
struct PartSizes {
    std::size_t header = 0;
    std::size_t title = 0;           // the title's bytes, without the CR LF after it
    std::size_t titleEnd = 0;        // CR LF
    std::size_t description = 0;     // the description's bytes, without the 0x00 after it
    std::size_t descriptionEnd = 0;  // 0x00
    std::size_t loadLength = 0;
    std::size_t icon = 0;
    std::size_t viewer = 0;
    std::size_t firstPlane = 0;
    std::size_t secondPlane = 0;
    std::size_t total = 0;
};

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

// Reads the add-in's bytes through the add-in reader, so a file it refuses
// fails with its Error ("Not a picture add-in: ..."); with run, also runs
// its program on the emulated organiser.
AddinReport ReportOnAddin(std::span<const std::uint8_t> file, bool run);

// Whether an inspected file is sound: readable, and when run, its program
// doing what the viewer promises.
bool IsSound(const AddinReport& report);

}  // namespace greyport
