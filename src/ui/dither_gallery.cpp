#include "ui/dither_gallery.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>

#include "raster/screen_geometry.h"
#include "ui/bitmap_image.h"

namespace greyport {

namespace {

// The tiles of a row together about as wide as four at the organiser's own
// size: four a row at zoom 1, two at zoom 2, one at zoom 3.
constexpr int kRowWidth = 4 * kScreenWidth;
constexpr int kMark = 3;  // the frame of the dither in use, and the space kept for it

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// One tile: its screen image with every pixel a sharp block, as the preview
// shows it, its caption beneath; checked, and framed, for the dither in
// use. A click does not check it: the window says which dither is in use
// once it has set it.
class GalleryTileButton : public QAbstractButton {
public:
    GalleryTileButton(QWidget* parent, GalleryTile tile) : QAbstractButton(parent) {
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        Show(std::move(tile));
    }

    DitherMode dither() const { return tile_.dither; }

    void Show(GalleryTile tile) {
        tile_ = std::move(tile);
        const DitherChoice& choice = ChoiceOf(tile_.dither);
        setText(textOf(choice.caption));
        setAccessibleName(textOf(choice.caption));
        setObjectName(QStringLiteral("tile-") + textOf(choice.name));
        update();
    }

    void SetZoom(int zoom) {
        zoom_ = zoom;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        return {kScreenWidth * zoom_ + 2 * kMark, kScreenHeight * zoom_ + 2 * kMark + fontMetrics().height() + kMark};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect picture(kMark, kMark, kScreenWidth * zoom_, kScreenHeight * zoom_);
        if (isChecked())
            painter.fillRect(picture.adjusted(-kMark, -kMark, kMark, kMark), palette().highlight());
        painter.drawImage(picture, ToQImage(tile_.screen));
        const QRect captionRect(kMark, picture.bottom() + kMark + 1, width() - kMark, fontMetrics().height());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = captionRect;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    void nextCheckState() override {}

    GalleryTile tile_;
    int zoom_ = 1;
};

DitherGalleryDialog::DitherGalleryDialog(QWidget* parent, Chosen chosen)
    : QDialog(parent), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("dithergallerydialog"));
    setWindowTitle(QStringLiteral("Compare Dithers"));
    auto* tiles = new QWidget;
    grid_ = new QGridLayout(tiles);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(tiles);
    scroll_->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
}

void DitherGalleryDialog::ShowTiles(std::vector<GalleryTile> tiles, DitherMode inUse) {
    const bool sameDithers =
        std::equal(tiles.begin(), tiles.end(), buttons_.begin(), buttons_.end(),
                   [](const GalleryTile& tile, const GalleryTileButton* button) { return tile.dither == button->dither(); });
    if (!sameDithers) {
        for (GalleryTileButton* button : buttons_) delete button;
        buttons_.clear();
        for (GalleryTile& tile : tiles) {
            auto* button = new GalleryTileButton(grid_->parentWidget(), std::move(tile));
            button->SetZoom(zoom_);
            QObject::connect(button, &QAbstractButton::clicked, this, [this, button] {
                if (chosen_) chosen_(button->dither());
            });
            // Shown now rather than at the next turn of the loop, as an open
            // dialog shows new children, so that the layout counts it and
            // the dialog takes the tiles' size.
            button->show();
            buttons_.push_back(button);
        }
        placeTiles();
    } else {
        for (std::size_t i = 0; i < tiles.size(); ++i) buttons_[i]->Show(std::move(tiles[i]));
    }
    for (GalleryTileButton* button : buttons_) button->setChecked(button->dither() == inUse);
}

void DitherGalleryDialog::SetZoom(int zoom) {
    zoom_ = zoom;
    for (GalleryTileButton* button : buttons_) button->SetZoom(zoom);
    placeTiles();
}

void DitherGalleryDialog::placeTiles() {
    const int columns = std::max(1, kRowWidth / (kScreenWidth * zoom_));
    for (GalleryTileButton* button : buttons_) grid_->removeWidget(button);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        grid_->addWidget(buttons_[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    // Every column in view; the rows scroll.
    const int frame = 2 * scroll_->frameWidth();
    scroll_->setMinimumWidth(grid_->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width() + frame);
    scroll_->setMinimumHeight(std::min(grid_->sizeHint().height(), kScreenHeight * 4) + frame);
}

}  // namespace greyport
