#include "web/page_settings.h"

#include <string>

#include "web/page_modes.h"

namespace greyport {

namespace {

using emscripten::val;

template <class Mode>
val listOf(std::span<const PageMode<Mode>> modes) {
    val list = val::array();
    for (const PageMode<Mode>& entry : modes) {
        val mode = val::object();
        // As std::string, which the module passes as UTF-8; a plain
        // const char* would go as Latin-1.
        mode.set("name", std::string(entry.name));
        mode.set("caption", std::string(entry.caption));
        list.call<void>("push", mode);
    }
    return list;
}

}  // namespace

RenderSettings RenderSettingsOf(const val& settings) {
    RenderSettings render;
    render.stretch = ModeNamed(StretchModes(), settings["stretch"].as<std::string>());
    render.tone.dither = ModeNamed(DitherModes(), settings["dither"].as<std::string>());
    render.tone.brightness = settings["brightness"].as<int>();
    render.tone.contrast = settings["contrast"].as<int>();
    render.tone.serpentine = settings["serpentine"].as<bool>();
    render.sampling.resample = ModeNamed(Resamplings(), settings["resample"].as<std::string>());
    render.sampling.linearLight = settings["linear"].as<bool>();
    return render;
}

val ModesForPage() {
    val modes = val::object();
    modes.set("stretch", listOf(StretchModes()));
    modes.set("dither", listOf(DitherModes()));
    modes.set("resample", listOf(Resamplings()));
    return modes;
}

}  // namespace greyport
