/*
 * Gathers what a stored add-in holds into one report and judges it. The texts, sizes and icon are
 * taken in every case, while the program is run only on request, and that run alone decides what
 * IsSound answers.
 */
#include "cli/addin_report.h"

#include <algorithm>

namespace greyport {

namespace {

std::optional<PictureBox> pictureBoxOf(const Bitmap& picture) {
    // The box starts inside out, left and top at the far edges and right and bottom at 0, so the
    // first pixel that is not 255 sets all four. A lone pixel at (5, 7) gives 5, 7, 6, 8.
    PictureBox box{picture.width(), picture.height(), 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == 255) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    // Any pixel found makes right at least 1, so 0 means that none was.
    if (box.right == 0) return std::nullopt;
    return box;
}

std::vector<std::string> iconArt(const Bitmap& icon) {
    std::vector<std::string> rows;
    for (int y = 0; y < icon.height(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < icon.width(); ++x) row += icon.pixel(x, y) == 0 ? '#' : '.';
    }
    return rows;
}

}  // namespace

AddinReport ReportOnAddin(const StoredAddin& addin, bool run) {
    AddinReport report;
    report.title = addin.title();
    report.description = addin.description();
    report.parts = addin.parts();
    report.standardViewer = addin.standardViewer();
    report.picture = pictureBoxOf(addin.screen());
    // The test of report.picture comes first because a white screen has no box to look into.
    report.fillsScreen = report.picture && report.picture->left == 0 && report.picture->top == 0 &&
                         report.picture->right == addin.screen().width() &&
                         report.picture->bottom == addin.screen().height();
    report.icon = iconArt(addin.ico());
    if (run) report.run = RunStoredViewer(addin);
    return report;
}

bool IsSound(const AddinReport& report) { return !report.run || report.run->problems.empty(); }

}  // namespace greyport
