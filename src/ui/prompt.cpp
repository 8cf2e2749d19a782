#include "ui/prompt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace greyport {

namespace {

// The text as Qt draws it, in a box of exactly the measured width and height.
QImage promptBox(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage box(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    return box;
}

}  // namespace

void DrawPrompt(Bitmap& screen, const QFont& font) {
    // Unsmoothed, so the text is black on white as the four greys show it
    // rather than fringed with the two middle greys.
    QFont crisp(font);
    crisp.setStyleStrategy(QFont::NoAntialias);
    const QImage box = promptBox(QString::fromUtf8(kPromptText), crisp);
    const int left = (screen.width() - box.width()) / 2;
    const int top = (screen.height() - box.height()) / 2;
    for (int row = 0; row < box.height(); ++row) {
        const int y = top + row;
        if (y < 0 || y >= screen.height()) continue;
        std::uint8_t* line = screen.ScanLine(y);
        for (int column = 0; column < box.width(); ++column) {
            const int x = left + column;
            if (x < 0 || x >= screen.width()) continue;
            const QRgb p = box.pixel(column, row);
            line[x] = screen.matchColour({static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                                          static_cast<std::uint8_t>(qBlue(p))});
        }
    }
}

}  // namespace greyport
