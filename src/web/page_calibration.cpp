/*
 * Answers the page's questions about the screen's greys, the calibration add-ins and the Screen
 * Look, each as a plain JavaScript object. The functions keep no state between calls: greys travel
 * as "A,B" text, which one answer gives out and a later call reads back. Input a user can get
 * wrong comes back as a refusal in the answer, while greys the page should already hold in valid
 * form throw when they cannot be read. Bytes and colour tables are copied into JavaScript arrays.
 */
#include "web/page_calibration.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "conversion/calibration_addin.h"
#include "conversion/screen_greys_text.h"
#include "conversion/screen_look_text.h"

namespace greyport {

using emscripten::val;

val CalibrationForPage() {
    const std::vector<std::uint8_t> bytes = CalibrationAddin();
    val calibration = val::object();
    // typed_memory_view only points at the vector's memory in the module's heap. The array built
    // from it is a copy, so the answer stays good after bytes is freed on return.
    calibration.set("addin", val::global("Uint8Array")
                                 .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
                                 .call<val>("slice"));
    calibration.set("reading", CalibrationReadingText());
    calibration.set("note", FixedDithersNote());
    calibration.set("greyCaption", std::string(kPatchGreyCaption));
    calibration.set("finerCaption", std::string(kFinerCalibrationCaption));
    calibration.set("finerReading", FineCalibrationReadingText());
    calibration.set("checkCaption", std::string(kCheckAddinCaption));
    calibration.set("checkReading", CheckReadingText());
    calibration.set("lookCaption", std::string(kScreenLookCaption));
    calibration.set("lookTip", std::string(kScreenLookTip));
    calibration.set("tintCaption", std::string(kLookTintCaption));
    calibration.set("inkCaption", std::string(kLookInkCaption));
    // A default-constructed ScreenLook supplies the colours the page starts with, so they are not
    // repeated here.
    calibration.set("tint", LookColourText(ScreenLook().tint));
    calibration.set("ink", LookColourText(ScreenLook().ink));
    return calibration;
}

val GreysOfPatchesForPage(int level1Patch, int level2Patch) {
    val answer = val::object();
    // The answer holds either the greys or a refusal, never both, so the page can tell the cases
    // apart by which key is there.
    if (const std::optional<ScreenGreys> greys = GreysOfPatches(level1Patch, level2Patch)) {
        answer.set("greys", ScreenGreysText(*greys));
        answer.set("grey1", greys->level1);
        answer.set("grey2", greys->level2);
        answer.set("warning", CloseGreysNotice(*greys));
        return answer;
    }
    answer.set("refusal", PatchesRefusal(level1Patch, level2Patch));
    return answer;
}

val PatchesOfGreysForPage(const std::string& greys) {
    ScreenGreys read;
    // Thrown rather than answered as a refusal: this text is the page's own stored greys, not
    // something just typed, so failing to read it means the page's code went wrong.
    if (const std::string refusal = ReadScreenGreys(greys, read); !refusal.empty())
        throw std::logic_error("the page holds screen greys it was not given: " + refusal);
    val patches = val::object();
    patches.set("level1", NearestPatch(1, read.level1));
    patches.set("level2", NearestPatch(2, read.level2));
    patches.set("grey1", read.level1);
    patches.set("grey2", read.level2);
    patches.set("warning", CloseGreysNotice(read));
    return patches;
}

val GreysOfFieldsForPage(int level1Grey, int level2Grey) {
    const ScreenGreys typed{level1Grey, level2Grey};
    val answer = val::object();
    ScreenGreys read;
    // The two numbers are written out as text and read back so that they pass the same check as
    // greys in the settings and are refused in the same words.
    if (const std::string refusal = ReadScreenGreys(ScreenGreysText(typed), read); refusal.empty()) {
        answer.set("greys", ScreenGreysText(read));
        answer.set("warning", CloseGreysNotice(read));
    } else {
        answer.set("refusal", refusal);
    }
    // Set after a refusal too, and from the typed numbers rather than from read, so the patches
    // can follow the fields while the pair is not yet valid.
    answer.set("level1", NearestPatch(1, level1Grey));
    answer.set("level2", NearestPatch(2, level2Grey));
    return answer;
}

val CalibrationAddinForPage(const std::string& kind, const std::string& greys) {
    ScreenGreys read;
    if (const std::string refusal = ReadScreenGreys(greys, read); !refusal.empty())
        throw std::logic_error("the page holds screen greys it was not given: " + refusal);
    // Every kind other than "fine" gives the check add-in; an unknown word is not refused.
    const CalibrationKind which = kind == "fine" ? CalibrationKind::Fine : CalibrationKind::Check;
    const std::vector<std::uint8_t> bytes = CalibrationAddinOf(which, read);
    val answer = val::object();
    answer.set("addin", val::global("Uint8Array")
                            .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
                            .call<val>("slice"));
    answer.set("name", CalibrationFileName(which));
    return answer;
}

val ScreenLookForPage(const std::string& tint, const std::string& ink) {
    ScreenLook look;
    val answer = val::object();
    // The pairs hold pointers so that each colour is read straight into look. The tint is read
    // first, and the first refusal ends the call, so a bad ink goes unreported while the tint is
    // bad too.
    for (const auto& [text, colour] : {std::pair{&tint, &look.tint}, std::pair{&ink, &look.ink}})
        if (const std::string refusal = ReadLookColour(*text, *colour); !refusal.empty()) {
            answer.set("refusal", refusal);
            return answer;
        }
    const auto pixelOf = [](Colour c) {
        // Red 0x11, green 0x22 and blue 0x33 give 0xff332211, which little-endian memory holds as
        // the bytes 11 22 33 ff: the red, green, blue, alpha order of canvas pixels, fully opaque.
        return 0xff000000u | static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.r;
    };
    std::vector<std::uint32_t> colours, gaps;
    for (int grey = 0; grey < 256; ++grey) {
        colours.push_back(pixelOf(LookColour(look, grey)));
        gaps.push_back(pixelOf(LookColour(look, GapGrey(grey))));
    }
    // The views are taken only once both tables are full, since a push_back may move a vector's
    // storage and leave a view pointing at the old place.
    for (const auto& [name, table] : {std::pair{"colours", &colours}, std::pair{"gaps", &gaps}})
        answer.set(name, val::global("Uint32Array")
                             .new_(emscripten::typed_memory_view(table->size(), table->data()))
                             .call<val>("slice"));
    answer.set("leastGapZoom", kLeastGapZoom);
    return answer;
}

val PatchesWithinForPage(int lowest, int highest) {
    val fields = val::object();
    // The number picks the field and also makes its key, so the answer's keys are "level1" and
    // "level2".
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
