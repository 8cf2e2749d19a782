#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "conversion/dither_gallery.h"
#include "conversion/settings.h"

class QGridLayout;
class QScrollArea;

namespace greyport {

class GalleryTileButton;

// The picture under every dither side by side, each tile at the preview's
// zoom with the dither's caption beneath, the dither in use marked.
// Clicking a tile (or Space on it) hands its dither to chosen; the window
// sets it. The dialog shows what it is handed and renders nothing itself,
// so the tiles can be made away from the window's thread.
class DitherGalleryDialog : public QDialog {
public:
    using Chosen = std::function<void(DitherMode)>;

    DitherGalleryDialog(QWidget* parent, Chosen chosen);

    // The tiles to show in their order (Conversion::DitherGallery), and the
    // dither in use. Tiles of the same dithers as before are painted again in
    // place, keeping the scroll and the focus.
    void ShowTiles(std::vector<GalleryTile> tiles, DitherMode inUse);
    // Each screen pixel a zoom x zoom block, as in the preview (1 to 3).
    void SetZoom(int zoom);

private:
    void placeTiles();

    Chosen chosen_;
    int zoom_ = 1;
    QScrollArea* scroll_;
    QGridLayout* grid_;
    std::vector<GalleryTileButton*> buttons_;
};

}  // namespace greyport
