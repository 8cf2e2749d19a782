/*
 * Turns the screen's two middle greys into text and back, and words the messages about them.
 * Reading checks form, then range, then order, and hands back either a refusal or an empty string.
 * Greys that are merely close pass the reading; a separate warning names them, and the notice
 * wraps that warning. The lists of dithers are built from the table of choices, so they follow it
 * when a row changes.
 */
#include "conversion/screen_greys_text.h"

#include <charconv>
#include <vector>

#include "vocabulary/mode_choices.h"

namespace greyport {

namespace {

// The end check refuses trailing text such as "85x", and from_chars itself takes no leading space
// or plus sign. A number too large for an int fails through the error code.
bool readWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The dithers that keep their fixed tables, each as text gives it: "a",
// "a and b", "a, b and c".
template <typename Text>
std::string fixedDithers(Text text) {
    std::vector<std::string> items;
    for (const DitherChoice& choice : DitherChoices())
        if (!choice.aimsAtGreys) items.push_back(text(choice));
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return list;
}

}  // namespace

std::string FixedDitherNames() {
    return fixedDithers([](const DitherChoice& choice) { return std::string(choice.name); });
}

std::string FixedDithersNote() {
    const auto caption = [](const DitherChoice& choice) { return std::string(choice.caption); };
    // Taken from default settings, so the "(the default)" mark moves with the default dither.
    const DitherMode fallback = RenderSettings().tone.dither;
    return "Every dither but " + fixedDithers(caption) + " aims at these greys, and the preview shows them. " +
           fixedDithers([&](const DitherChoice& choice) {
               return caption(choice) + (choice.value == fallback ? " (the default)" : "");
           }) +
           " keep their fixed tables and ignore them.";
}

std::string ScreenGreysText(const ScreenGreys& greys) {
    return std::to_string(greys.level1) + "," + std::to_string(greys.level2);
}

std::string ReadScreenGreys(std::string_view text, ScreenGreys& greys) {
    // Only the first comma splits: in "1,2,3" the second part is "2,3", which is refused as no
    // whole number.
    const std::size_t comma = text.find(',');
    // Read into a local, so that a refusal at any step leaves the caller's greys as they were.
    ScreenGreys read;
    if (comma == std::string_view::npos || !readWhole(text.substr(0, comma), read.level1) ||
        !readWhole(text.substr(comma + 1), read.level2))
        return "takes A,B: the greys of levels 1 and 2, two whole numbers such as 85,170";
    for (const int grey : {read.level1, read.level2})
        if (grey < kLowestScreenGrey || grey > kHighestScreenGrey)
            return "Value " + std::to_string(grey) + " not in range " + std::to_string(kLowestScreenGrey) + " to " +
                   std::to_string(kHighestScreenGrey);
    if (read.level1 >= read.level2)
        return "the grey of level 1 (" + std::to_string(read.level1) + ") must be darker than that of level 2 (" +
               std::to_string(read.level2) + ")";
    greys = read;
    return {};
}

std::string CloseGreysWarning(const ScreenGreys& greys) {
    const LevelGreys shown = GreysOfLevels(greys);
    std::string pairs;
    for (std::size_t level = 0; level + 1 < shown.size(); ++level) {
        const int gap = shown[level + 1] - shown[level];
        // A gap of exactly 24 passes: 100 and 124 give no warning, 100 and 123 do.
        if (gap >= kLeastGreyGap) continue;
        pairs += (pairs.empty() ? "levels " : ", levels ") + std::to_string(level) + " and " +
                 std::to_string(level + 1) + " (" + std::to_string(shown[level]) + " and " +
                 std::to_string(shown[level + 1]) + ") are " + std::to_string(gap) + " greys apart";
    }
    if (pairs.empty()) return {};
    return "the screen's greys lie too close: " + pairs + ", fewer than " + std::to_string(kLeastGreyGap) +
           ", so no dither can make four distinct greys of them";
}

std::string CloseGreysNotice(const ScreenGreys& greys) {
    const std::string warning = CloseGreysWarning(greys);
    return warning.empty() ? warning : "Warning: " + warning + ".";
}

}  // namespace greyport
