#include "cli/report_json.h"

namespace greyport {

namespace {

nlohmann::ordered_json partsOf(const PartSizes& p) {
    return {{"header", p.header},
            {"title", p.title},
            {"title_end", p.titleEnd},
            {"description", p.description},
            {"description_end", p.descriptionEnd},
            {"load_length", p.loadLength},
            {"icon", p.icon},
            {"viewer", p.viewer},
            {"first_plane", p.firstPlane},
            {"second_plane", p.secondPlane},
            {"total", p.total}};
}

nlohmann::ordered_json boxOf(const std::optional<PictureBox>& box) {
    if (!box) return nullptr;
    return {{"left", box->left}, {"top", box->top}, {"right", box->right}, {"bottom", box->bottom}};
}

nlohmann::ordered_json runOf(const ViewerRun& run) {
    return {{"draws_stored_planes", run.drawsPlanes}, {"alternates_planes", run.alternates},
            {"returns_cleanly", run.returnsCleanly},  {"cycles", run.cycles},
            {"interrupts", run.interrupts},           {"problems", run.problems}};
}

}  // namespace

nlohmann::ordered_json ReportAsJson(const std::string& file, const AddinReport& report) {
    nlohmann::ordered_json json = {{"file", file},
                                   {"sound", IsSound(report)},
                                   {"title", report.title},
                                   {"description", report.description},
                                   {"parts", partsOf(report.parts)},
                                   {"standard_viewer", report.standardViewer},
                                   {"fills_screen", report.fillsScreen},
                                   {"picture_box", boxOf(report.picture)},
                                   {"icon", report.icon}};
    if (report.run) json["run"] = runOf(*report.run);
    return json;
}

nlohmann::ordered_json FailureAsJson(const std::string& file, const std::string& failure) {
    return {{"file", file}, {"sound", false}, {"error", failure}};
}

}  // namespace greyport
