#include "web/page_settings.h"

#include <span>
#include <stdexcept>
#include <string>

#include "conversion/settings.h"

namespace greyport {

namespace {

using emscripten::val;

// The page offers a mode as its row in the table says: its name, which the
// page and the worker pass around, its caption, and what it allows.
val choiceOf(const StretchChoice&) { return val::object(); }
val choiceOf(const DitherChoice& choice) {
    val mode = val::object();
    mode.set("serpentine", choice.serpentine);
    return mode;
}
val choiceOf(const ResampleChoice& choice) {
    val mode = val::object();
    mode.set("linear", choice.linearLight);
    return mode;
}

template <class Choice>
val listOf(std::span<const Choice> choices) {
    val list = val::array();
    for (const Choice& choice : choices) {
        val mode = choiceOf(choice);
        // As std::string, which the module passes as UTF-8; a string_view's
        // characters would go as Latin-1.
        mode.set("name", std::string(choice.name));
        mode.set("caption", std::string(choice.caption));
        list.call<void>("push", mode);
    }
    return list;
}

template <class Choice>
auto modeNamed(std::span<const Choice> choices, const std::string& name) {
    for (const Choice& choice : choices)
        if (name == choice.name) return choice.value;
    throw std::logic_error("the page asked for a mode it was not offered: " + name);
}

}  // namespace

RenderSettings RenderSettingsOf(const val& settings) {
    RenderSettings render;
    render.stretch = modeNamed(StretchChoices(), settings["stretch"].as<std::string>());
    render.tone.dither = modeNamed(DitherChoices(), settings["dither"].as<std::string>());
    render.tone.brightness = settings["brightness"].as<int>();
    render.tone.contrast = settings["contrast"].as<int>();
    render.tone.serpentine = settings["serpentine"].as<bool>();
    render.sampling.resample = modeNamed(ResampleChoices(), settings["resample"].as<std::string>());
    render.sampling.linearLight = settings["linear"].as<bool>();
    return render;
}

val ModesForPage() {
    val modes = val::object();
    modes.set("stretch", listOf(StretchChoices()));
    modes.set("dither", listOf(DitherChoices()));
    modes.set("resample", listOf(ResampleChoices()));
    return modes;
}

}  // namespace greyport
