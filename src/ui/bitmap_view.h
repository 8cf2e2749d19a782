#pragma once

#include <QWidget>

#include <optional>

#include "raster/bitmap.h"
#include "raster/screen_look.h"

namespace greyport {

// Shows a bitmap of the core at the widget's top left, one pixel per pixel at
// 96 dpi, or each pixel a scale x scale block (the preview's zoom). On
// denser displays each pixel becomes a block of device pixels, never smoothed, so the preview looks as the organiser will show it. The
// bitmap is read afresh at every paint.
class BitmapView : public QWidget {
public:
    explicit BitmapView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void setBitmap(const Bitmap* bitmap) { bitmap_ = bitmap; }
    void setScale(int scale) {
        scale_ = scale;
        update();
    }
    int scale() const { return scale_; }
    // Drawn as the organiser's panel shows it (ScreenLookPicture), or as
    // its palette's greys for none; the bitmap is then a screen image.
    void setLook(const std::optional<ScreenLook>& look) {
        look_ = look;
        update();
    }
    const std::optional<ScreenLook>& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The preview takes the focus for the picture's keys but draws no mark
    // of it, so taking or losing the focus does not paint it again.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    const Bitmap* bitmap_ = nullptr;
    int scale_ = 1;
    std::optional<ScreenLook> look_;
};

}  // namespace greyport
