#include "ui/glyphs.h"

#include <array>

#include <QImage>
#include <QPainter>

namespace greyport {

namespace {

constexpr int kSize = 16;

// A disc of the given diameter centred in the glyph; d is 12 or 16, and the
// test is on doubled coordinates so the centre (7.5, 7.5) stays whole.
bool inDisc(int x, int y, int d) {
    const int dx = 2 * x - (kSize - 1);
    const int dy = 2 * y - (kSize - 1);
    return dx * dx + dy * dy <= d * d;
}

QImage blankGlyph() {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QPixmap withShadow(const QImage& glyph) {
    QImage shadow = blankGlyph();
    for (int y = 0; y + 1 < kSize; ++y)
        for (int x = 0; x + 1 < kSize; ++x)
            if (qAlpha(glyph.pixel(x, y)) != 0) shadow.setPixel(x + 1, y + 1, qRgb(96, 96, 96));
    QPainter painter(&shadow);
    painter.drawImage(0, 0, glyph);
    painter.end();
    return QPixmap::fromImage(shadow);
}

}  // namespace

QPixmap SunGlyph() {
    QImage image = blankGlyph();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (inDisc(x, y, 12)) image.setPixel(x, y, qRgb(255, 255, 255));
    // The eight rays of the top-left quarter, mirrored into the other three:
    // no two dots share an edge with each other or with the disc.
    constexpr std::array<QPoint, 8> kQuarterRays{{{3, 0}, {6, 0}, {5, 1}, {3, 2}, {0, 3}, {2, 3}, {1, 5}, {0, 6}}};
    for (const QPoint& p : kQuarterRays) {
        const int far = kSize - 1;
        for (const QPoint& q : {p, QPoint(far - p.x(), p.y()), QPoint(p.x(), far - p.y()),
                                QPoint(far - p.x(), far - p.y())})
            image.setPixel(q, qRgb(255, 255, 255));
    }
    return withShadow(image);
}

QPixmap ContrastGlyph() {
    QImage image = blankGlyph();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (inDisc(x, y, kSize)) image.setPixel(x, y, x < kSize / 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return withShadow(image);
}

}  // namespace greyport
