#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "raster/bitmap.h"
#include "raster/screen_look.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// The bytes of each part of an add-in file, in file order.
struct PartSizes {
    std::size_t header = 0;
    std::size_t title = 0;           // the title's bytes, without the CR LF after it
    std::size_t titleEnd = 0;        // CR LF
    std::size_t description = 0;     // the description's bytes, without the 0x00 after it
    std::size_t descriptionEnd = 0;  // 0x00
    std::size_t loadLength = 0;
    std::size_t icon = 0;
    std::size_t viewer = 0;
    std::size_t firstPlane = 0;
    std::size_t secondPlane = 0;
    std::size_t total = 0;
};

// An add-in file read back to look into it and take its pictures out, as
// `inspect` and `export` do: its texts, the sizes of its parts, whether its
// viewer is ours, its screen and icon, and the program the organiser runs.
// Files of another viewer are read too; a file laid out otherwise, or
// whose sizes do not add up, is refused with Error("Not a picture add-in:
// <what is wrong>").
class StoredAddin {
public:
    // Reads the add-in at path; IoError when it cannot be read.
    static StoredAddin Read(const std::string& path);
    // Reads the add-in from its bytes in memory; no file is read.
    explicit StoredAddin(std::span<const std::uint8_t> file);

    const std::string& title() const { return title_; }              // UTF-8, without control characters
    const std::string& description() const { return description_; }  // UTF-8, without control characters
    const PartSizes& parts() const { return parts_; }
    // The viewer block is byte for byte the one our add-ins carry.
    bool standardViewer() const { return standardViewer_; }
    // 240 x 120, 256 greys, each pixel 0, 85, 170 or 255.
    const Bitmap& screen() const { return screen_; }
    // 40 x 32, one bit, black and white, as a conversion's ico.
    const Bitmap& ico() const { return ico_; }
    // The viewer block and the two planes behind it, as the organiser loads them.
    std::span<const std::uint8_t> program() const { return program_; }

    // The screen as a PNG file of the greys its levels show on a screen of
    // those greys, every pixel a scale x scale block (scale 1 or more), and
    // the icon in black and white: the same files a conversion writes of the
    // screen and icon it saved.
    std::vector<std::uint8_t> PreviewPng(int scale = 1, const ScreenGreys& greys = {}) const;
    // The same, as a screen of the settings' greys shows it.
    std::vector<std::uint8_t> PreviewPng(int scale, const RenderSettings& screen) const;
    std::vector<std::uint8_t> IconPng() const;
    // The screen as the organiser's panel of the settings' greys shows it
    // (ScreenLookPicture), scale times as large, as a colour PNG file.
    std::vector<std::uint8_t> LookPng(int scale, const RenderSettings& screen, const ScreenLook& look) const;
    // Write them to path the same safe way as an add-in; IoError on failure.
    void SavePreviewPng(const std::string& path, int scale = 1, const ScreenGreys& greys = {}) const;
    void SaveIconPng(const std::string& path) const;

private:
    std::string title_;
    std::string description_;
    PartSizes parts_;
    bool standardViewer_ = false;
    Bitmap screen_;
    Bitmap ico_;
    std::vector<std::uint8_t> program_;
};

// True when the file at path reads as an add-in: the one kind of file a
// conversion's outputs may replace, besides the files the same run writes.
bool HoldsAddin(const std::string& path);

}  // namespace greyport
