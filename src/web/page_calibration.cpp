#include "web/page_calibration.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/calibration_addin.h"
#include "conversion/screen_greys_text.h"

namespace greyport {

using emscripten::val;

val CalibrationForPage() {
    const std::vector<std::uint8_t> bytes = CalibrationAddin();
    val calibration = val::object();
    calibration.set("addin", val::global("Uint8Array")
                                 .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
                                 .call<val>("slice"));
    calibration.set("reading", CalibrationReadingText());
    calibration.set("note", FixedDithersNote());
    return calibration;
}

val GreysOfPatchesForPage(int level1Patch, int level2Patch) {
    val answer = val::object();
    if (const std::optional<ScreenGreys> greys = GreysOfPatches(level1Patch, level2Patch)) {
        answer.set("greys", ScreenGreysText(*greys));
        return answer;
    }
    answer.set("refusal", PatchesRefusal(level1Patch, level2Patch));
    return answer;
}

val PatchesOfGreysForPage(const std::string& greys) {
    ScreenGreys read;
    if (const std::string refusal = ReadScreenGreys(greys, read); !refusal.empty())
        throw std::logic_error("the page holds screen greys it was not given: " + refusal);
    val patches = val::object();
    patches.set("level1", NearestPatch(1, read.level1));
    patches.set("level2", NearestPatch(2, read.level2));
    return patches;
}

val PatchesWithinForPage(int lowest, int highest) {
    val fields = val::object();
    for (const int level : {1, 2}) {
        const PatchRange range = PatchesWithin(level, lowest, highest);
        val within = val::object();
        within.set("first", range.first);
        within.set("last", range.last);
        fields.set("level" + std::to_string(level), within);
    }
    return fields;
}

}  // namespace greyport
