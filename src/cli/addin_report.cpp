#include "cli/addin_report.h"

#include <algorithm>

#include "addin/addin_layout.h"
#include "addin/addin_reader.h"
#include "addin/viewer_code.h"

namespace greyport {

namespace {

PartSizes sizesOf(const AddinParts& parts, std::size_t fileSize) {
    PartSizes sizes;
    sizes.header = kAddinHeader.size();
    sizes.title = parts.title.size();
    sizes.titleEnd = kTitleEnd.size();
    sizes.description = parts.description.size();
    sizes.descriptionEnd = 1;
    sizes.loadLength = kLoadLengthBytes;
    sizes.icon = parts.icon.size();
    sizes.viewer = kViewerCodeSize;
    sizes.firstPlane = kPlaneBytes;
    sizes.secondPlane = kPlaneBytes;
    sizes.total = fileSize;
    return sizes;
}

std::optional<PictureBox> pictureBoxOf(const Bitmap& picture) {
    PictureBox box{picture.width(), picture.height(), 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == 255) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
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

AddinReport ReportOnAddin(std::span<const std::uint8_t> file, bool run) {
    const AddinParts parts = FindAddinParts(file);
    const AddinContents contents = ReadAddin(file);
    AddinReport report;
    report.title = contents.title;
    report.description = contents.description;
    report.parts = sizesOf(parts, file.size());
    report.standardViewer = std::ranges::equal(parts.program.first(kViewerCodeSize), viewercode);
    report.picture = pictureBoxOf(contents.picture);
    report.fillsScreen = report.picture && report.picture->left == 0 && report.picture->top == 0 &&
                         report.picture->right == contents.picture.width() &&
                         report.picture->bottom == contents.picture.height();
    report.icon = iconArt(contents.icon);
    if (run) report.run = RunViewer(parts.program);
    return report;
}

bool IsSound(const AddinReport& report) { return !report.run || report.run->problems.empty(); }

}  // namespace greyport
