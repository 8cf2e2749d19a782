#pragma once

#include <QRect>
#include <QSize>

namespace greyport {

// The preview shown 1, 2 or 3 times the organiser's size, its pixels as
// sharp blocks, and the described window grown around it: whatever lies
// right of the preview moves right by the extra width, whatever lies below
// it moves down by the extra height, and the two sliders beside it grow by
// the extra height so their glyphs stay beneath them.
inline constexpr int kMaxZoom = 3;

// The place of a control, described at zoom 1, at the zoom.
QRect ZoomedGeometry(const QRect& described, int zoom);

// The client area (289 x 245 at zoom 1) at the zoom.
QSize ZoomedClientSize(int zoom);

}  // namespace greyport
