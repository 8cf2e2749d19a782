#include "ui/mnemonics.h"

#include <algorithm>
#include <string>

namespace greyport {

namespace {

// By where they show: the menu bar, then each menu, then the panel and the
// dialogs.
constexpr std::string_view kCaptions[] = {
    "&File", "&Edit", "&Picture", "&View", "&Help",
    // File
    "&Open\u2026", "Open &Recent", "&Save", "Save &As\u2026", "&Copy as Command Line",
    "&Make Calibration Add-in\u2026", "&Quit",
    // Edit
    "&Undo", "&Redo", "Reset &Settings", "Screen &Greys\u2026",
    // Picture
    "&Invert", "&Rotate", "Rotate the &Other Way", "Flip &Horizontally", "Flip &Vertically", "&Auto Levels",
    "Crop &Closer", "Crop &Wider", "Whole &Picture",
    // View
    "Settings &Panel", "&Compare Dithers\u2026", "Screen &Look", "Screen Look C&olours\u2026", "Zoom &1\u00d7", "Zoom &2\u00d7", "Zoom &3\u00d7",
    // Help
    "&Keys", "&About Greyport",
    // The settings panel, beside the menu bar; its button for the screen's
    // greys is the Edit menu's item.
    "S&tretch", "Sa&mpling", "&Dither",
    // The screen greys dialog.
    "Patch on the &top half (level 1):", "Patch on the &bottom half (level 2):",
};

std::string plain(std::string_view marked) {
    std::string text(marked);
    std::erase(text, '&');
    return text;
}

}  // namespace

std::span<const std::string_view> MnemonicCaptions() { return kCaptions; }

QString WithMnemonic(std::string_view caption) {
    const auto* marked = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                      [caption](std::string_view m) { return plain(m) == caption; });
    if (marked != std::end(kCaptions)) return QString::fromUtf8(marked->data(), static_cast<qsizetype>(marked->size()));
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))
        .replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace greyport
