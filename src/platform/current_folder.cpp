/*
 * Reads the working folder; the error_code overload returns an empty path instead of throwing.
 */
#include "platform/current_folder.h"

#include <filesystem>
#include <system_error>

namespace greyport {

std::string CurrentFolder() {
    std::error_code unknown;
    return std::filesystem::current_path(unknown).string();
}

}  // namespace greyport
