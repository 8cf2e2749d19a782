#include "cli/report_json.h"

#include "conversion/valid_utf8.h"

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

// The last column and row the picture covers, as the text report says them.
nlohmann::ordered_json boxOf(const std::optional<PictureBox>& box) {
    if (!box) return nullptr;
    return {{"left", box->left}, {"top", box->top}, {"right", box->right - 1}, {"bottom", box->bottom - 1}};
}

nlohmann::ordered_json runOf(const ViewerRun& run) {
    return {{"draws_stored_planes", run.drawsPlanes}, {"alternates_planes", run.alternates},
            {"returns_cleanly", run.returnsCleanly},  {"cycles", run.cycles},
            {"interrupts", run.interrupts},           {"problems", run.problems}};
}

// The file's name as text, and where that text had to replace bytes, the
// name's own bytes, by which a script can still find the file.
nlohmann::ordered_json nameOf(const std::string& file) {
    nlohmann::ordered_json name = {{"file", ValidUtf8(file)}};
    if (name["file"] != file) name["file_bytes"] = HexOf(file);
    return name;
}

}  // namespace

nlohmann::ordered_json ReportAsJson(const std::string& file, const AddinReport& report) {
    nlohmann::ordered_json json = nameOf(file);
    json["sound"] = IsSound(report);
    json["title"] = report.title;
    json["description"] = report.description;
    json["parts"] = partsOf(report.parts);
    json["standard_viewer"] = report.standardViewer;
    json["fills_screen"] = report.fillsScreen;
    json["picture_box"] = boxOf(report.picture);
    json["icon"] = report.icon;
    if (report.run) json["run"] = runOf(*report.run);
    return json;
}

nlohmann::ordered_json FailureAsJson(const std::string& file, const std::string& failure) {
    nlohmann::ordered_json json = nameOf(file);
    json["sound"] = false;
    // The failure may quote the name.
    json["error"] = ValidUtf8(failure);
    return json;
}

}  // namespace greyport
