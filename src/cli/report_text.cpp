/*
 * Words the findings on one add-in as an indented block of text, written from top to bottom into
 * one stream. Each helper phrases a single finding from values the report already holds. The run
 * line appears only when the report has a run, and the icon rows close the block.
 */
#include "cli/report_text.h"

#include <sstream>

namespace greyport {

namespace {

std::string partsLine(const PartSizes& p) {
    std::ostringstream line;
    line << "header " << p.header << ", title " << p.title << " + " << p.titleEnd << ", description " << p.description
         << " + " << p.descriptionEnd << ", load length " << p.loadLength << ", icon " << p.icon << ", viewer "
         << p.viewer << ", planes " << p.firstPlane << " + " << p.secondPlane << "; " << p.total << " bytes";
    return line.str();
}

std::string screenLine(const AddinReport& report) {
    if (report.fillsScreen) return "filled: the picture reaches every edge";
    // Without a picture box there is nothing to measure, so this must return before the box is
    // read.
    if (!report.picture) return "not filled: white all over";
    const PictureBox& box = *report.picture;
    // The box's right and bottom lie one past the picture: left 40 and right 280 read as columns
    // 40-279.
    return "not filled: the picture lies in columns " + std::to_string(box.left) + "-" + std::to_string(box.right - 1) +
           " and rows " + std::to_string(box.top) + "-" + std::to_string(box.bottom - 1) + ", white around";
}

std::string runLine(const ViewerRun& run) {
    // The problem list alone decides the wording; the run's separate flags are not consulted.
    if (run.problems.empty())
        return "sound: draws the stored planes, shows them 2:1 for " + std::to_string(run.cycles) +
               " cycles and returns cleanly";
    std::string line = "FAILED: ";
    for (std::size_t i = 0; i < run.problems.size(); ++i) line += (i > 0 ? "; " : "") + run.problems[i];
    return line;
}

}  // namespace

std::string ReportAsText(const std::string& file, const AddinReport& report) {
    std::ostringstream text;
    text << file << "\n";
    text << "  title:        " << report.title << "\n";
    text << "  description:  " << report.description << "\n";
    text << "  parts:        " << partsLine(report.parts) << "\n";
    text << "  viewer:       " << (report.standardViewer ? "the standard one" : "NOT the standard one") << "\n";
    text << "  screen:       " << screenLine(report) << "\n";
    if (report.run) text << "  run:          " << runLine(*report.run) << "\n";
    text << "  icon:\n";
    for (const std::string& row : report.icon) text << "    " << row << "\n";
    return text.str();
}

}  // namespace greyport
