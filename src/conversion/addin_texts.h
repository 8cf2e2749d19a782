#pragma once

#include <string>

#include "vocabulary/picture_notes.h"

namespace greyport {

// The three texts of an add-in: what its file says of itself and where it goes.
struct AddinTexts {
    std::string title;
    std::string description;
    std::string destination;
    friend bool operator==(const AddinTexts&, const AddinTexts&) = default;
};

// The texts after the file at path (of the given lower-cased extension) was
// opened. The title and destination are replaced: the file's name without
// extension as title (at most 8 characters, control characters left out)
// and the path with ".adn" as destination. A description the user has
// written is kept; an empty one becomes "Greyscale Picture". A file that
// brings its own texts (an add-in opened again) replaces title and
// description with them and is its own destination: it is saved back in
// its place.
AddinTexts ProposedTexts(AddinTexts current, const std::string& path, const std::string& extension,
                         const PictureNotes& notes);

}  // namespace greyport
