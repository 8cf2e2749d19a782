/*
 * Lists the extension of each PictureTypes entry, in table order, as views that own no text.
 */
#include "conversion/picture_extensions.h"

#include "pipeline/import/picture_types.h"

namespace greyport {

std::vector<std::string_view> PictureExtensions() {
    std::vector<std::string_view> extensions;
    for (const PictureType& type : PictureTypes()) extensions.push_back(type.extension);
    return extensions;
}

}  // namespace greyport
