// The dialog of every dither on its own: each tile shows its screen image,
// pixel for pixel at the zoom, named by its dither's caption, the dither in
// use marked; a click or Space hands the tile's dither back and marks
// nothing until the window says which dither is in use.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <vector>

#include "conversion/conversion.h"
#include "test_files.h"
#include "ui/bitmap_image.h"
#include "ui/dither_gallery.h"
#include "window_fixture.h"

using namespace greyport;
using greyport::test::ShowsPixelForPixel;

namespace {

// The tiles of a small gradient laid out over the whole screen.
std::vector<GalleryTile> gradientTiles(int brightness = 128) {
    Conversion conversion;
    conversion.Open("gradient.bmp", test::GradientBmp(90, 60));
    RenderSettings settings;
    settings.stretch = StretchMode::Full;
    settings.tone.brightness = brightness;
    conversion.FullRender(settings);
    return conversion.DitherGallery(settings.tone);
}

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAbstractButton* tileOf(const DitherGalleryDialog& dialog, DitherMode dither) {
    return dialog.findChild<QAbstractButton*>(QStringLiteral("tile-") + textOf(ChoiceOf(dither).name));
}

}  // namespace

class DitherGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryTileNamedWithTheDitherInUseMarked() {
        std::vector<DitherMode> chosen;
        DitherGalleryDialog dialog(nullptr, [&](DitherMode dither) { chosen.push_back(dither); });
        const std::vector<GalleryTile> tiles = gradientTiles();
        dialog.ShowTiles(tiles, DitherMode::Atkinson);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const GalleryTile& tile : tiles) {
            QAbstractButton* button = tileOf(dialog, tile.dither);
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), textOf(ChoiceOf(tile.dither).caption));
            QCOMPARE(button->isChecked(), tile.dither == DitherMode::Atkinson);
            QVERIFY2(ShowsPixelForPixel(button, tile.screen, 1), ChoiceOf(tile.dither).name.data());
        }
        dialog.SetZoom(2);
        QApplication::processEvents();
        const GalleryTile& dbs = tiles.at(static_cast<std::size_t>(DitherMode::Dbs));
        QVERIFY(ShowsPixelForPixel(tileOf(dialog, DitherMode::Dbs), dbs.screen, 2));
        QVERIFY(chosen.empty());
    }

    void aClickHandsBackTheTilesDitherAndTheWindowMarksIt() {
        std::vector<DitherMode> chosen;
        DitherGalleryDialog dialog(nullptr, [&](DitherMode dither) { chosen.push_back(dither); });
        dialog.ShowTiles(gradientTiles(), DitherMode::Pattern);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAbstractButton* bayer = tileOf(dialog, DitherMode::Bayer8);
        QTest::mouseClick(bayer, Qt::LeftButton);
        QCOMPARE(chosen, std::vector<DitherMode>{DitherMode::Bayer8});
        QVERIFY(!bayer->isChecked());
        QVERIFY(tileOf(dialog, DitherMode::Pattern)->isChecked());

        bayer->setFocus();
        QTest::keyClick(bayer, Qt::Key_Space);
        QCOMPARE(chosen, (std::vector<DitherMode>{DitherMode::Bayer8, DitherMode::Bayer8}));

        // New tiles of the same dithers are painted in the same tiles.
        const std::vector<GalleryTile> darker = gradientTiles(60);
        dialog.ShowTiles(darker, DitherMode::Bayer8);
        QCOMPARE(tileOf(dialog, DitherMode::Bayer8), bayer);
        QVERIFY(bayer->isChecked());
        QVERIFY(!tileOf(dialog, DitherMode::Pattern)->isChecked());
        QVERIFY(ShowsPixelForPixel(bayer, darker.at(static_cast<std::size_t>(DitherMode::Bayer8)).screen, 1));
    }
};

QTEST_MAIN(DitherGalleryTest)
#include "dither_gallery_test.moc"
