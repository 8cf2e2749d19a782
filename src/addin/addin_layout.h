#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "addin/viewer_code.h"
#include "raster/screen_geometry.h"

namespace greyport {

// The layout of an add-in file, shared by its writer and its reader: the
// header line, the title (at most 8 bytes) and CR LF, the description (at
// most 32 bytes) and 0x00, the load length, the icon, the viewer block and
// the screen's two bit-planes.
inline constexpr std::string_view kAddinHeader = "ApplicationName:Addin\r\n";
inline constexpr std::string_view kTitleEnd = "\r\n";
inline constexpr std::size_t kTitleBytes = 8;
inline constexpr std::size_t kDescriptionBytes = 32;
inline constexpr std::size_t kLoadLengthBytes = 4;
inline constexpr int kIconRowBytes = kIconWidth / 8;
inline constexpr std::size_t kIconBytes = kIconHeight * kIconRowBytes;
inline constexpr std::size_t kPlaneBytes = kScreenHeight * kScreenWidth / 8;
// What follows the icon: the viewer and both planes, the program image the
// organiser loads.
inline constexpr std::uint32_t kLoadLength = kViewerCodeSize + 2 * kPlaneBytes;

}  // namespace greyport
