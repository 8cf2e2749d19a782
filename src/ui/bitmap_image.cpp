#include "ui/bitmap_image.h"

#include <algorithm>
#include <cstring>

namespace greyport {

QImage ToQImage(const Bitmap& bitmap) {
    // Both keep the leftmost pixel of a 1-bit row in the top bit of its byte.
    const QImage::Format format =
        bitmap.pixelFormat() == PixelFormat::pf1bit ? QImage::Format_Mono : QImage::Format_Indexed8;
    QImage image(bitmap.width(), bitmap.height(), format);
    QList<QRgb> colours;
    for (const Colour& c : bitmap.palette()) colours.append(qRgb(c.r, c.g, c.b));
    image.setColorTable(colours);
    const std::size_t rowBytes = std::min(bitmap.stride(), static_cast<std::size_t>(image.bytesPerLine()));
    for (int y = 0; y < bitmap.height(); ++y) std::memcpy(image.scanLine(y), bitmap.ScanLine(y), rowBytes);
    return image;
}

}  // namespace greyport
