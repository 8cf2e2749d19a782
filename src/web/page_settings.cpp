#include "web/page_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "conversion/addin_text_rule.h"
#include "conversion/picture_files.h"
#include "conversion/remembered_settings.h"
#include "conversion/setting_rows.h"

namespace greyport {

namespace {

using emscripten::val;

// The key of a row's value in the page's settings.
std::string keyOf(const SettingRow& row) { return std::string(row.option.substr(2)); }

// The flags a mode of the option lets mean something, by their keys.
val allowedBy(const SettingRow& row, std::string_view mode) {
    PictureCommand command;
    ReadOption(row, mode, command);
    val keys = val::array();
    for (const SettingRow& flag : SettingRows())
        if (flag.allowedBy == row.option && flag.allowed(command.render)) keys.call<void>("push", keyOf(flag));
    return keys;
}

// A mode option's list: {key, caption, relayout, modes}, each mode {name,
// caption, allows}.
val listOf(const SettingRow& row) {
    val modes = val::array();
    for (const ModeItem& item : row.modes) {
        val mode = val::object();
        // As std::string, which the module passes as UTF-8; a string_view's
        // characters would go as Latin-1.
        mode.set("name", std::string(item.name));
        mode.set("caption", std::string(item.caption));
        mode.set("allows", allowedBy(row, item.name));
        modes.call<void>("push", mode);
    }
    val list = val::object();
    list.set("key", keyOf(row));
    list.set("caption", std::string(row.caption));
    list.set("relayout", row.relayout);
    list.set("modes", modes);
    return list;
}

val listsOf() {
    val lists = val::array();
    for (const SettingRow& row : SettingRows())
        if (!row.modes.empty()) lists.call<void>("push", listOf(row));
    return lists;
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

// A control's value as its option takes it; nothing for a flag not set.
std::optional<std::string> optionValueOf(const SettingRow& row, const val& value) {
    if (row.valueName.empty()) return value.as<bool>() ? std::optional<std::string>("") : std::nullopt;
    if (IsNumber(row)) return std::to_string(value.as<int>());
    return value.as<std::string>();
}

val rangesOf() {
    val ranges = val::object();
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueText || !IsNumber(row)) continue;
        val range = val::object();
        range.set("lowest", row.lowest);
        range.set("highest", row.highest);
        range.set("relayout", row.relayout);
        range.set("caption", std::string(row.caption));
        range.set("help", HelpOf(row) + ".");
        ranges.set(keyOf(row), range);
    }
    return ranges;
}

// The flags a check box shows: {key, caption, allowedBy, relayout}, the
// third the key of the option whose mode lets the flag mean something.
val flagsOf() {
    val flags = val::array();
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueName.empty() || !row.valueText) continue;
        val flag = val::object();
        flag.set("key", keyOf(row));
        flag.set("caption", std::string(row.caption));
        flag.set("allowedBy", std::string(row.allowedBy.substr(2)));
        flag.set("relayout", row.relayout);
        flags.call<void>("push", flag);
    }
    return flags;
}

// The settings a control shows that are no mode, flag or number: {key,
// caption, help, relayout} each, for the page's control of their own.
val askedOf() {
    val asked = val::array();
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueText || row.caption.empty() || row.valueName.empty() || !row.modes.empty() || IsNumber(row))
            continue;
        val one = val::object();
        one.set("key", keyOf(row));
        one.set("caption", std::string(row.caption));
        one.set("help", HelpOf(row) + ".");
        one.set("relayout", row.relayout);
        one.set("lowest", row.lowest);
        one.set("highest", row.highest);
        asked.call<void>("push", one);
    }
    return asked;
}

val shownSettingsOf(const PictureCommand& command) {
    val shown = val::object();
    val settings = PageSettingsOf(command.render);
    settings.set("crop", val::undefined());
    shown.set("settings", settings);
    shown.set("autoOrient", command.autoOrient);
    return shown;
}

PictureCommand commandWithUpright(const val& settings, bool autoOrient) {
    PictureCommand command = CommandOf(settings);
    command.autoOrient = autoOrient;
    return command;
}

val extensionsOf() {
    val extensions = val::array();
    for (const std::string& extension : PictureExtensions()) extensions.call<void>("push", extension);
    return extensions;
}

}  // namespace

PictureCommand CommandOf(const val& settings) {
    PictureCommand command;
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueText) continue;
        const std::optional<std::string> value = optionValueOf(row, settings[keyOf(row)]);
        if (!value) continue;
        const std::string refusal = ReadOption(row, *value, command);
        if (!refusal.empty()) throw std::logic_error("the page asked for a setting it was not offered: " + refusal);
    }
    return command;
}

RenderSettings RenderSettingsOf(const val& settings) { return CommandOf(settings).render; }

val PageSettingsOf(const RenderSettings& render) {
    val settings = val::object();
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueText) continue;
        const std::string text = row.valueText(render);
        if (row.valueName.empty())
            settings.set(keyOf(row), !text.empty());
        else if (IsNumber(row))
            settings.set(keyOf(row), std::stoi(text));
        else
            settings.set(keyOf(row), text);
    }
    settings.set("crop", cropOf(render.crop));
    return settings;
}

val AddinSettingsOf(const RenderSettings& render) {
    val settings = PageSettingsOf(render);
    for (const SettingRow& row : SettingRows())
        if (row.valueText && !row.take) settings.delete_(keyOf(row));
    return settings;
}

val RememberedWordsOf(const val& settings, bool autoOrient) {
    val words = val::array();
    for (const std::string& word : RememberedWords(commandWithUpright(settings, autoOrient)))
        words.call<void>("push", word);
    return words;
}

val RememberedSettingsOf(const val& words, const val& defaults) {
    PictureCommand command = CommandOf(defaults);
    ReadRemembered(emscripten::vecFromJSArray<std::string>(words), command);
    return shownSettingsOf(command);
}

val ResetSettingsOf(const val& settings, bool autoOrient) {
    return shownSettingsOf(WithRememberedReset(commandWithUpright(settings, autoOrient)));
}

std::optional<PixelRect> CropOf(const val& fields, int width, int height) {
    if (fields.isNull() || fields.isUndefined()) return std::nullopt;
    const auto empty = [&](const char* name) { return fields[name].isNull() || fields[name].isUndefined(); };
    if (empty("x") && empty("y") && empty("width") && empty("height")) return std::nullopt;
    const int x = fieldOr(fields["x"], 0), y = fieldOr(fields["y"], 0);
    return PixelRect{x, y, fieldOr(fields["width"], width - x), fieldOr(fields["height"], height - y)};
}

val ControlsForPage() {
    val controls = val::object();
    controls.set("lists", listsOf());
    controls.set("flags", flagsOf());
    controls.set("defaults", PageSettingsOf(FreshCommand().render));
    controls.set("ranges", rangesOf());
    controls.set("asked", askedOf());
    val upright = val::object();
    upright.set("caption", std::string(RowOf("--auto-orient").caption));
    upright.set("help", HelpOf(RowOf("--auto-orient")) + ".");
    controls.set("upright", upright);
    controls.set("resetTip", std::string(kResetSettingsTip));
    controls.set("extensions", extensionsOf());
    val lengths = val::object();
    lengths.set("title", static_cast<int>(LengthOf(AddinText::Title)));
    lengths.set("description", static_cast<int>(LengthOf(AddinText::Description)));
    controls.set("lengths", lengths);
    return controls;
}

}  // namespace greyport
