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

// What a control left of the preview's right edge takes of the extra width
// at a zoom, in quarters of it: how far it moves right and how much it
// widens. The texts below the preview widen with the window (Title by a
// quarter, Descrip by the rest of their row, Dest by the whole), so Save
// stays beside them; the other controls keep their width.
struct WidthShare {
    int moves = 0;
    int widens = 0;
};
inline constexpr int kWholeWidth = 4;

// The place of a control, described at zoom 1, at the zoom.
QRect ZoomedGeometry(const QRect& described, int zoom, WidthShare share = {});

// The client area (289 x 245 at zoom 1) at the zoom.
QSize ZoomedClientSize(int zoom);

}  // namespace greyport
