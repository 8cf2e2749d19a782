// View > Compare Dithers: every tile shows what greyport-cli makes with
// that dither and the window's other settings, choosing a tile sets its
// dither as one step that Undo takes back, and looking at the gallery
// never changes what Save writes with the random dither.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "conversion/picture_command.h"
#include "copied_line.h"
#include "ui/app_setup.h"
#include "ui/dither_gallery.h"
#include "vocabulary/mode_choices.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

QAbstractButton* tileOf(const TForm1& form, DitherMode dither) {
    return form.findChild<QAbstractButton*>(QStringLiteral("tile-") +
                                            QString::fromUtf8(ChoiceOf(dither).name.data(),
                                                              static_cast<qsizetype>(ChoiceOf(dither).name.size())));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Settings away from the first run's, so that the tiles must carry them:
// a stretch, a crop, a tone, area sampling in linear light and serpentine
// diffusion where a dither takes it.
PictureCommand otherSettings() {
    PictureCommand start;
    start.render.stretch = StretchMode::Fill;
    start.render.crop = PixelRect{10, 4, 120, 50};
    start.render.tone.brightness = 150;
    start.render.tone.contrast = 100;
    start.render.tone.dither = DitherMode::FloydSteinberg;
    start.render.tone.serpentine = true;
    start.render.sampling = {.resample = Resample::Area, .linearLight = true};
    return start;
}

}  // namespace

class WindowGalleryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString picture_;

    DitherMode ditherOf(const TForm1& form) { return form.recipe().settings.tone.dither; }

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        picture_ = dir_.filePath(QStringLiteral("gallery.bmp"));
        WriteGradientBmp(picture_.toStdString(), 160, 70);
    }

    // Each tile chosen in turn: the preview then is what the copied command
    // line's --preview shows, and the tile showed the same; Undo puts the
    // dither before it back.
    void everyTileIsWhatTheCopiedLineMakes() {
        WindowFixture w(otherSettings());
        w.drop({picture_});
        w.form->runCommand(WindowCommand::CompareDithers);
        w.form->settle();
        const auto* dialog = w.form->findChild<DitherGalleryDialog*>(QStringLiteral("dithergallerydialog"));
        QVERIFY(dialog->isVisible());
        // Opened before its tiles came, it takes their size: rows of four.
        QTRY_VERIFY(dialog->width() >= 4 * 240 && dialog->height() >= 2 * 120);
        for (const DitherChoice& choice : DitherChoices()) {
            if (choice.value == DitherMode::Random) continue;
            const DitherMode before = ditherOf(*w.form);
            QAbstractButton* tile = tileOf(*w.form, choice.value);
            QVERIFY2(tile != nullptr, choice.name.data());
            QTest::mouseClick(tile, Qt::LeftButton);
            w.form->settle();
            QCOMPARE(ditherOf(*w.form), choice.value);
            const QString differs = CompareWithCopiedLinePreview(*w.form, dir_.path());
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
            QVERIFY2(ShowsPixelForPixel(tileOf(*w.form, choice.value), w.form->conversion().screen(), 1),
                     choice.name.data());
            if (before == choice.value) continue;
            w.form->runCommand(WindowCommand::Undo);
            w.form->settle();
            QCOMPARE(ditherOf(*w.form), before);
            w.form->runCommand(WindowCommand::Redo);
            w.form->settle();
        }
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // While it is open, the gallery is made again after each change of the
    // settings, two in a row among them: its tiles show the tone in force.
    void theGalleryIsRemadeAfterEachChange() {
        WindowFixture w(otherSettings());
        w.drop({picture_});
        w.form->runCommand(WindowCommand::CompareDithers);
        w.form->settle();
        w.controls.brighttrack->setValue(90);
        w.controls.conttrack->setValue(160);
        w.form->settle();
        QVERIFY(ShowsPixelForPixel(tileOf(*w.form, DitherMode::FloydSteinberg), w.form->conversion().screen(), 1));
    }

    // The same steps with the random dither, with the gallery open and
    // following them or not at all, save the same add-in.
    void theGalleryLeavesTheRandomAddinAlone() {
        std::vector<QByteArray> saved;
        for (const bool gallery : {true, false}) {
            PictureCommand start = otherSettings();
            start.render.tone.dither = DitherMode::Random;
            WindowFixture w(start);
            w.drop({picture_});
            if (gallery) w.form->runCommand(WindowCommand::CompareDithers);
            w.form->settle();
            for (const int value : {140, 120}) {
                w.controls.brighttrack->setValue(value);
                w.form->settle();
            }
            const QString destination = dir_.filePath(QStringLiteral("random%1.adn").arg(saved.size()));
            w.controls.destedit->setText(destination);
            QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
            w.form->settle();
            saved.push_back(contentsOf(destination));
        }
        QVERIFY(!saved[0].isEmpty());
        QVERIFY(saved[0] == saved[1]);
    }
};

QTEST_MAIN(WindowGalleryTest)
#include "window_gallery_test.moc"
