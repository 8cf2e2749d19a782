#include "web/page_settings.h"

#include <algorithm>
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

val cropOf(const std::optional<PixelRect>& crop) {
    if (!crop) return val::null();
    val fields = val::object();
    fields.set("x", crop->x);
    fields.set("y", crop->y);
    fields.set("width", crop->width);
    fields.set("height", crop->height);
    return fields;
}

// A field's number, or fallback when it is empty. Numbers past an int, or
// below -1, are held there: the crop is refused as not inside the picture
// all the same, and the size left of the picture cannot overflow.
int fieldOr(const val& field, int fallback) {
    if (field.isNull() || field.isUndefined()) return fallback;
    return static_cast<int>(std::clamp(field.as<double>(), -1.0, 2147483647.0));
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

val PageSettingsOf(const RenderSettings& render) {
    val settings = val::object();
    settings.set("stretch", std::string(ChoiceOf(render.stretch).name));
    settings.set("dither", std::string(ChoiceOf(render.tone.dither).name));
    settings.set("brightness", render.tone.brightness);
    settings.set("contrast", render.tone.contrast);
    settings.set("serpentine", render.tone.serpentine);
    settings.set("resample", std::string(ChoiceOf(render.sampling.resample).name));
    settings.set("linear", render.sampling.linearLight);
    settings.set("crop", cropOf(render.crop));
    return settings;
}

std::optional<PixelRect> CropOf(const val& fields, int width, int height) {
    if (fields.isNull() || fields.isUndefined()) return std::nullopt;
    const auto empty = [&](const char* name) { return fields[name].isNull() || fields[name].isUndefined(); };
    if (empty("x") && empty("y") && empty("width") && empty("height")) return std::nullopt;
    const int x = fieldOr(fields["x"], 0), y = fieldOr(fields["y"], 0);
    return PixelRect{x, y, fieldOr(fields["width"], width - x), fieldOr(fields["height"], height - y)};
}

val ModesForPage() {
    val modes = val::object();
    modes.set("stretch", listOf(StretchChoices()));
    modes.set("dither", listOf(DitherChoices()));
    modes.set("resample", listOf(ResampleChoices()));
    return modes;
}

}  // namespace greyport
