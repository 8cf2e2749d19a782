/*
 * Takes an add-in's bytes apart once, in the constructor, and serves everything else from what
 * that kept. The PNG methods turn the stored screen and icon into file bytes, and the Save methods
 * hand those bytes to ReplaceFile. HoldsAddin uses the same constructor as its test, so what it
 * accepts is what StoredAddin can read.
 */
#include "conversion/stored_addin.h"

#include <algorithm>

#include "addin/addin_layout.h"
#include "addin/addin_reader.h"
#include "addin/viewer_code.h"
#include "vocabulary/grey_images.h"
#include "platform/file_input.h"
#include "platform/replace_file.h"
#include "raster/bitmap_png.h"

namespace greyport {

namespace {

// The texts and the icon are measured in this file, the other parts come from the format's
// constants; total is the file's real size, not their sum.
PartSizes sizesOf(const AddinParts& parts, std::size_t fileSize) {
    PartSizes sizes;
    sizes.header = kAddinHeader.size();
    sizes.title = parts.title.size();
    sizes.titleEnd = kTitleEnd.size();
    sizes.description = parts.description.size();
    sizes.descriptionEnd = 1;
    sizes.loadLength = kLoadLengthBytes;
    sizes.icon = parts.icon.size();
    sizes.viewer = kViewerCodeSize;
    sizes.firstPlane = kPlaneBytes;
    sizes.secondPlane = kPlaneBytes;
    sizes.total = fileSize;
    return sizes;
}

}  // namespace

StoredAddin StoredAddin::Read(const std::string& path) { return StoredAddin(ReadFileContents(path).bytes()); }

StoredAddin::StoredAddin(std::span<const std::uint8_t> file) {
    const AddinParts parts = FindAddinParts(file);
    AddinContents contents = ReadAddin(file);
    title_ = std::move(contents.title);
    description_ = std::move(contents.description);
    parts_ = sizesOf(parts, file.size());
    // Reads as many bytes of program as viewercode has, so program must be at least that long.
    standardViewer_ = std::equal(viewercode.begin(), viewercode.end(), parts.program.begin());
    screen_ = std::move(contents.picture);
    ico_ = std::move(contents.icon);
    // Copied, so that program() does not depend on the caller's bytes living on.
    program_.assign(parts.program.begin(), parts.program.end());
}

std::vector<std::uint8_t> StoredAddin::PreviewPng(int scale, const ScreenGreys& greys) const {
    // The screen holds each level as its even grey; each becomes the grey
    // that level shows.
    const LevelGreys shown = GreysOfLevels(greys);
    Bitmap seen = screen_;
    for (int y = 0; y < seen.height(); ++y) {
        std::uint8_t* row = seen.ScanLine(y);
        // Dividing by 85 turns 0, 85, 170 and 255 into the levels 0 to 3; a pixel of 170 becomes
        // shown[2].
        for (int x = 0; x < seen.width(); ++x) row[x] = static_cast<std::uint8_t>(shown[row[x] / 85u]);
    }
    return BitmapAsPng(seen, scale);
}

std::vector<std::uint8_t> StoredAddin::IconPng() const { return BitmapAsPng(ico_); }

std::vector<std::uint8_t> StoredAddin::PreviewPng(int scale, const RenderSettings& screen) const {
    return PreviewPng(scale, screen.tone.greys);
}

std::vector<std::uint8_t> StoredAddin::LookPng(int scale, const RenderSettings& screen, const ScreenLook& look) const {
    // Here the pixels hold the levels 0 to 3 themselves and the palette holds their greys, unlike
    // in PreviewPng. The loop below writes every pixel.
    Bitmap levels = Bitmap::ForOverwrite(screen_.width(), screen_.height(), PixelFormat::pf8bit,
                                         ScreenPalette(GreysOfLevels(screen.tone.greys)));
    for (int y = 0; y < levels.height(); ++y) {
        const std::uint8_t* from = screen_.ScanLine(y);
        std::uint8_t* row = levels.ScanLine(y);
        for (int x = 0; x < levels.width(); ++x) row[x] = static_cast<std::uint8_t>(from[x] / 85u);
    }
    return BitmapAsColourPng(ScreenLookPicture(levels, look, scale));
}

void StoredAddin::SavePreviewPng(const std::string& path, int scale, const ScreenGreys& greys) const {
    // The PNG is complete before ReplaceFile is called, so a failure in making it leaves path
    // alone.
    ReplaceFile(path, PreviewPng(scale, greys));
}

void StoredAddin::SaveIconPng(const std::string& path) const { ReplaceFile(path, IconPng()); }

bool HoldsAddin(const std::string& path) {
    // Far past the texts of any add-in: a large file is no add-in, and is not
    // read to find that out.
    constexpr std::size_t kLargestAddin = std::size_t{1} << 20;
    try {
        const InputFile file = InputFile::Open(path);
        // Checked before Read; a file of exactly 1048576 bytes is still read.
        if (file.size() > kLargestAddin) return false;
        // Built only to see whether the constructor throws.
        [[maybe_unused]] const StoredAddin addin(file.Read().bytes());
        return true;
    } catch (const std::exception&) {
        // Any std::exception, from reading the file or from taking it apart, counts as no add-in.
        return false;
    }
}

}  // namespace greyport
