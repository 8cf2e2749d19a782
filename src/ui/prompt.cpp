#include "ui/prompt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace greyport {

namespace {

// The lines as Qt draws them, each centred, in a box of exactly the widest
// line's width and the lines' height.
QImage promptBox(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    QImage box(width, metrics.height() * static_cast<int>(lines.size()), QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText((width - metrics.horizontalAdvance(lines[i])) / 2,
                         metrics.ascent() + metrics.height() * static_cast<int>(i), lines[i]);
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
