#pragma once

#include <string>

namespace greyport {

// What a successful drop proposes for the add-in's texts. Paths and texts are
// UTF-8; lengths count characters, not bytes.
struct DropProposal {
    std::string title;        // the name after the last "/" without its extension, at most 8 characters
    std::string destination;  // the path with ".adn" in place of its extension
};

inline constexpr const char* kDefaultDescription = "Greyscale Picture";

DropProposal ProposeFor(const std::string& path, const std::string& extension);

}  // namespace greyport
