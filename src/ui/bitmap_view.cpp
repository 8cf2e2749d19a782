/*
 * Paints the bitmap unsmoothed, or plain window background when there is none, since Qt does not
 * clear an opaque widget.
 */
#include "ui/bitmap_view.h"

#include <QPainter>

#include "ui/bitmap_image.h"

namespace greyport {

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!bitmap_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QRect shown(0, 0, scale_ * bitmap_->width(), scale_ * bitmap_->height());
    // With a look the picture is already enlarged; otherwise drawImage stretches it.
    painter.drawImage(shown, ToQImage(look_ ? ScreenLookPicture(*bitmap_, *look_, scale_) : *bitmap_));
}

}  // namespace greyport
