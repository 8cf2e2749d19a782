#include "cli/picture_folder.h"

#include <algorithm>

#include "pipeline/import/import.h"
#include "pipeline/import/picture_types.h"

namespace greyport {

namespace fs = std::filesystem;

namespace {

// Add-ins open as pictures too, but in a folder they are what an earlier run
// wrote: taking them again would have each picture's add-in clash with the
// picture's own.
bool convertsInFolder(const std::string& extension) { return extension != ".adn" && LoaderFor(extension) != nullptr; }

void collect(const fs::path& folder, const fs::path& relative, bool recursive, std::vector<fs::path>& pictures) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder / relative), fs::directory_iterator());
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().native() < b.path().filename().native();
    });
    for (const fs::directory_entry& entry : entries) {
        const fs::path name = relative / entry.path().filename();
        if (entry.is_directory()) {
            if (recursive && !entry.is_symlink()) collect(folder, name, recursive, pictures);
        } else if (convertsInFolder(ExtensionOf(name.string()))) {
            pictures.push_back(name);
        }
    }
}

}  // namespace

std::vector<fs::path> PicturesIn(const fs::path& folder, bool recursive) {
    std::vector<fs::path> pictures;
    collect(folder, {}, recursive, pictures);
    return pictures;
}

}  // namespace greyport
