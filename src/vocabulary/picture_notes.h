#pragma once

#include <optional>
#include <string>

namespace greyport {

// The add-in texts a file carries of its own (an add-in opened again).
struct StoredTexts {
    std::string title;
    std::string description;
};

// What a file says of itself beyond its pixels.
struct PictureNotes {
    // The EXIF orientation tag, 1 to 8; 1 (upright) when there is none.
    int orientation = 1;
    std::optional<StoredTexts> texts;
    // The row (from the top, 0 the first) in which the data broke off or was
    // damaged; the picture holds what was read up to there.
    std::optional<int> damagedRow;
    // The frames of an animation; 1 for a still picture.
    int frames = 1;
};

}  // namespace greyport
