/*
 * Paints the bitmap enlarged by the scale without smoothing, or plain window background while none
 * is set.
 */
#include "ui/bitmap_view.h"

#include <QPainter>

#include "ui/bitmap_image.h"

namespace greyport {

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!bitmap_) {
        // Qt does not clear an opaque widget before painting, so the empty view fills itself.
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawImage(QRect(0, 0, scale_ * bitmap_->width(), scale_ * bitmap_->height()), ToQImage(*bitmap_));
}

}  // namespace greyport
