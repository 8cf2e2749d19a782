/*
 * Loads a picture by its extension, from a path or from bytes in memory, and tells how many frames
 * it has.
 */
#include "conversion/picture_frames.h"

#include <utility>

#include "pipeline/import/import.h"

namespace greyport {

PictureFrames::PictureFrames(const std::string& path)
    : name_(path), loaded_(std::make_unique<LoadedPicture>(path, ExtensionOf(path))) {}

PictureFrames::PictureFrames(const std::string& name, FileBytes bytes)
    : name_(name), loaded_(std::make_unique<LoadedPicture>(InputBytes(std::move(bytes)), ExtensionOf(name))) {}

// Defaulted here, where LoadedPicture is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
PictureFrames::PictureFrames(PictureFrames&&) noexcept = default;
PictureFrames& PictureFrames::operator=(PictureFrames&&) noexcept = default;
PictureFrames::~PictureFrames() = default;

int PictureFrames::count() const { return loaded_->known() ? loaded_->frames() : 1; }

}  // namespace greyport
