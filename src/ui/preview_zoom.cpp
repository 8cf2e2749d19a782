/*
 * Works out where a control described at zoom 1 goes at a higher zoom, by comparing its edges with
 * those of the 240 x 120 preview.
 */
#include "ui/preview_zoom.h"

namespace greyport {

namespace {

constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 120;
constexpr QSize kDescribedClient(289, 245);

}  // namespace

QRect ZoomedGeometry(const QRect& described, int zoom, WidthShare share) {
    const int extraWidth = (zoom - 1) * kPreviewWidth, extraHeight = (zoom - 1) * kPreviewHeight;
    if (described == QRect(0, 0, kPreviewWidth, kPreviewHeight))
        return {0, 0, zoom * kPreviewWidth, zoom * kPreviewHeight};
    QRect zoomed = described;
    if (described.left() >= kPreviewWidth) {
        zoomed.translate(extraWidth, 0);
    } else {
        // At zoom 3 the extra width is 480, so a share that moves 1 and widens 3 shifts by 120 and
        // grows by 360.
        zoomed.translate(extraWidth * share.moves / kWholeWidth, 0);
        zoomed.setWidth(described.width() + extraWidth * share.widens / kWholeWidth);
    }
    // QRect's bottom() is top + height - 1, so a control ending level with the preview has 119 and
    // keeps its height.
    if (described.top() >= kPreviewHeight) {
        zoomed.translate(0, extraHeight);
    } else if (described.bottom() >= kPreviewHeight) {
        zoomed.setHeight(described.height() + extraHeight);  // the sliders, reaching below the preview's edge
    }
    return zoomed;
}

QSize ZoomedClientSize(int zoom) {
    return kDescribedClient + QSize((zoom - 1) * kPreviewWidth, (zoom - 1) * kPreviewHeight);
}

}  // namespace greyport
