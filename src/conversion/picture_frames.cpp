#include "conversion/picture_frames.h"

#include <utility>

namespace greyport {

PictureFrames::PictureFrames(const std::string& path) : name_(path), loaded_(path, ExtensionOf(path)) {}

PictureFrames::PictureFrames(const std::string& name, FileBytes bytes)
    : name_(name), loaded_(InputBytes(std::move(bytes)), ExtensionOf(name)) {}

}  // namespace greyport
