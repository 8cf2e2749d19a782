#include "conversion/addin_texts.h"

#include <algorithm>

#include "pipeline/drop_proposal.h"

namespace greyport {

namespace {

// The add-in's text head is read as CR LF-ended and zero-ended lines, so a
// control character from a file name must not reach it.
std::string withoutControlCharacters(std::string text) {
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return text;
}

}  // namespace

AddinTexts ProposedTexts(AddinTexts current, const std::string& path, const std::string& extension,
                         const PictureNotes& notes) {
    if (notes.texts) return {notes.texts->title, notes.texts->description, path};
    const DropProposal proposal = ProposeFor(path, extension);
    current.title = withoutControlCharacters(proposal.title);
    if (current.description.empty()) current.description = kDefaultDescription;
    current.destination = proposal.destination;
    return current;
}

}  // namespace greyport
