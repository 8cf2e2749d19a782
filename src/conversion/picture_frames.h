#pragma once

#include <memory>
#include <string>

#include "vocabulary/file_bytes.h"

namespace greyport {

class LoadedPicture;

// The most frames of one animation converted, frame by frame or one taken:
// each add-in of them is named with three digits (NAME-001.adn).
inline constexpr int kMostFramesConverted = 999;

// A picture read once for all its frames, as a conversion of every frame of
// an animation takes them one after another (Conversion::Convert): each
// frame in order costs only its own part, within the import's budgets for
// one frame and for all of them.
class PictureFrames {
public:
    // The picture at path, chosen by its extension; the file is read (and
    // a failure to read or load it is an Error) only for a type the import
    // knows.
    explicit PictureFrames(const std::string& path);
    // A file's bytes handed over in memory, name only naming it, for its
    // type and the texts.
    PictureFrames(const std::string& name, FileBytes bytes);
    PictureFrames(PictureFrames&&) noexcept;
    PictureFrames& operator=(PictureFrames&&) noexcept;
    ~PictureFrames();

    const std::string& name() const { return name_; }
    // The frames to convert: 1 for a still picture, and for a file of a type
    // the import does not know, which its conversion tells.
    int count() const;
    LoadedPicture& loaded() { return *loaded_; }

private:
    std::string name_;
    // The import's own, kept out of sight of the front ends that hold it.
    std::unique_ptr<LoadedPicture> loaded_;
};

}  // namespace greyport
