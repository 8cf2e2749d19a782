#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace greyport {

// What a front end needs to know of files before it opens one: which are
// pictures the conversion opens, and where a picture's add-in goes. Types go
// by the extension alone, as the conversion opens them.

inline constexpr std::string_view kAddinExtension = ".adn";

// The extensions of every type the conversion opens, lower case with their
// dot, add-ins among them: the one list a file chooser is made from.
std::vector<std::string> PictureExtensions();

// True when the conversion opens the file at path, whatever the case of its
// extension.
bool IsPictureFile(const std::string& path);

// True when the path names an add-in, whatever the case of its extension.
bool IsAddinFile(const std::string& path);

// True when the path names a PNG picture, whatever the case of its
// extension: the kind of file Greyport writes besides add-ins.
bool IsPngFile(const std::string& path);

// The add-in the conversion proposes for a picture: the same path with
// ".adn" in place of its extension.
std::string ProposedAddin(const std::string& picture);

}  // namespace greyport
