#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/settings.h"

namespace greyport {

// The names of the choices the predicate picks, as a list in words: "a",
// "a or b", "a, b or c".
template <typename Choice, typename Picks>
std::string NamesWhere(std::span<const Choice> choices, Picks picks) {
    std::vector<std::string_view> names;
    for (const Choice& choice : choices)
        if (picks(choice)) names.push_back(choice.name);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    return list;
}

// Why a command line's --linear or --serpentine would change nothing with
// the sampling or dither it comes with, so that greyport-cli and greyport
// refuse it alike rather than ignore it; empty when both mean something.
std::string IdleSettingRefusal(const RenderSettings& render);

// Why --auto-levels is refused with --brightness or --contrast, alike by both.
inline constexpr std::string_view kAutoLevelsWithToneRefusal =
    "--auto-levels chooses the brightness and contrast itself, so it cannot be given with --brightness or "
    "--contrast";

}  // namespace greyport
