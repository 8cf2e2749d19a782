#include "web/page_batch.h"

#include <map>

#include "conversion/error_text.h"
#include "conversion/picture_files.h"

namespace greyport {

std::string BatchClash(const emscripten::val& names) {
    std::map<std::string, std::string> pictureOf;
    const unsigned count = names["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        const auto [earlier, added] = pictureOf.emplace(ProposedAddin(name), name);
        if (!added) return ErrorBoxText(BothWriteText(earlier->second, name, earlier->first));
    }
    return {};
}

}  // namespace greyport
