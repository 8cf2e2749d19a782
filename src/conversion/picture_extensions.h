#pragma once

#include <string_view>
#include <vector>

namespace greyport {

// Every extension a picture is opened by, lower case with its dot, in the
// import's order: the one list a file chooser's filter is made from.
std::vector<std::string_view> PictureExtensions();

}  // namespace greyport
