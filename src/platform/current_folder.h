#pragma once

#include <string>

namespace greyport {

// The absolute path of the process's working folder, which a relative path
// given on the command line starts from; empty when the system cannot tell
// it (the folder was removed, or its path is out of reach).
std::string CurrentFolder();

}  // namespace greyport
