#include "pipeline/drop_proposal.h"

namespace greyport {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first n characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < n; ++count) {
        ++end;
        while (end < text.size() && isContinuationByte(text[end])) ++end;
    }
    return text.substr(0, end);
}

}  // namespace

DropProposal ProposeFor(const std::string& path, const std::string& extension) {
    // Only "/" separates folders here; "\" and ":" belong to the name.
    const std::size_t nameStart = path.find_last_of('/');
    const std::string name = nameStart == std::string::npos ? path : path.substr(nameStart + 1);
    // The extension is ASCII apart from what lower-casing left alone, and it
    // ends the path, so its byte length is what both texts lose.
    const std::string stem = name.substr(0, name.size() - extension.size());
    return {firstCharacters(stem, 8), path.substr(0, path.size() - extension.size()) + ".adn"};
}

}  // namespace greyport
