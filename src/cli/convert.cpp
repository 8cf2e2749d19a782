#include "cli/convert.h"

#include "addin/addin_file.h"
#include "addin/save_addin.h"
#include "pipeline/document.h"
#include "pipeline/drop_proposal.h"
#include "pipeline/edits.h"
#include "pipeline/import/import.h"
#include "platform/error.h"

namespace greyport {

namespace {

// A file name may hold control characters, which the add-in's text head
// cannot; they are dropped, as the window's title field drops them.
std::string withoutControlCharacters(std::string text) {
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return text;
}

}  // namespace

void ConvertPicture(const std::string& input, const ConvertRequest& request) {
    const std::string extension = ExtensionOf(input);
    // A fresh document per picture, so that a Random render matches the
    // window's first one after start.
    Document document;
    if (ImportPicture(input, extension, document.sourcebitmap()) == ImportOutcome::UnknownType) {
        throw Error(UnknownTypeMessage(extension));
    }
    if (request.invert) Invert(document.sourcebitmap());
    for (int turn = 0; turn < request.rotations; ++turn) Rotate(document.sourcebitmap(), nullptr);
    document.FullRender(request.render);

    const DropProposal proposal = ProposeFor(input, extension);
    const std::vector<std::uint8_t> bytes =
        AssembleAddin(request.title.value_or(withoutControlCharacters(proposal.title)), request.description.value_or(kDefaultDescription),
                      document.ico(), document.screen());
    SaveAddin(request.output.value_or(proposal.destination), bytes);
}

}  // namespace greyport
