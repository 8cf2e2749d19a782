// What a conversion writes: the add-in and the PNG pictures of its screen
// image and icon.
#include "addin/addin_file.h"
#include "conversion/conversion.h"
#include "platform/replace_file.h"
#include "raster/bitmap_png.h"

namespace greyport {

std::vector<std::uint8_t> Conversion::Assemble() const {
    return AssembleAddin(texts_.title, texts_.description, images_.ico, images_.screen);
}

void Conversion::Save() const { ReplaceFile(texts_.destination, Assemble()); }

std::vector<std::uint8_t> Conversion::PreviewPng(int scale) const { return BitmapAsPng(images_.screen, scale); }

std::vector<std::uint8_t> Conversion::IconPng() const { return BitmapAsPng(images_.ico); }

void Conversion::SavePreviewPng(const std::string& path, int scale) const { ReplaceFile(path, PreviewPng(scale)); }

void Conversion::SaveIconPng(const std::string& path) const { ReplaceFile(path, IconPng()); }

}  // namespace greyport
