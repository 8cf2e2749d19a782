/*
 * Answers questions about a path from its extension without opening the file, leaving loaders and
 * proposals to the import code.
 */
#include "conversion/picture_files.h"

#include "pipeline/drop_proposal.h"
#include "pipeline/import/import.h"
#include "pipeline/import/picture_types.h"

namespace greyport {

std::vector<std::string> PictureExtensions() {
    std::vector<std::string> extensions;
    for (const PictureType& type : PictureTypes()) extensions.emplace_back(type.extension);
    return extensions;
}

bool IsPictureFile(const std::string& path) { return LoaderFor(ExtensionOf(path)) != nullptr; }

// The comparison is exact against lower-case text, so ignoring case depends on ExtensionOf
// lowering it.
bool IsAddinFile(const std::string& path) { return ExtensionOf(path) == kAddinExtension; }

bool IsPngFile(const std::string& path) { return ExtensionOf(path) == ".png"; }

std::string ProposedAddin(const std::string& picture) { return ProposeFor(picture, ExtensionOf(picture)).destination; }

}  // namespace greyport
