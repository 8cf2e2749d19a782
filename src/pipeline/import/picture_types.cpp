/*
 * Maps a file extension to the function that loads such files, from one constant table that both
 * the full listing and the lookup read.
 */
#include "pipeline/import/picture_types.h"

#include <array>

#include "pipeline/import/addin_decoder.h"
#include "pipeline/import/bmp_reader.h"
#include "pipeline/import/gif_reader.h"
#include "pipeline/import/jpeg_reader.h"
#include "pipeline/import/png_reader.h"
#include "pipeline/import/webp_reader.h"

namespace greyport {

namespace {

constexpr std::array kPictureTypes = {
    PictureType{".bmp", LoadBmp},  PictureType{".dib", LoadBmp},   PictureType{".gif", LoadGif},
    PictureType{".jpg", LoadJpeg}, PictureType{".jpeg", LoadJpeg}, PictureType{".jpe", LoadJpeg},
    PictureType{".jfif", LoadJpeg}, PictureType{".png", LoadPng},  PictureType{".webp", LoadWebp},
    PictureType{".adn", LoadAddin},
};

}  // namespace

// The span views the static table, so it stays valid while the program runs.
std::span<const PictureType> PictureTypes() { return kPictureTypes; }

// Compares exactly, so ".JPG" or "jpg" gives nullptr.
PictureLoader LoaderFor(std::string_view extension) {
    for (const PictureType& type : kPictureTypes)
        if (type.extension == extension) return type.load;
    return nullptr;
}

}  // namespace greyport
