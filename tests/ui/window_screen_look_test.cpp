// View > Screen Look: the preview drawn as the organiser's panel shows it,
// pixel for pixel as a model of the panel says at each zoom; off at first,
// kept for the next run; the add-in and the copied command line are the
// same with it on as off.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "copied_line.h"
#include "raster/screen_look.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "ui/settings_store.h"
#include "ui/window_memory.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction* lookAction(const TForm1& form) { return form.findChild<QAction*>(QStringLiteral("screenlookaction")); }

// The panel as the model sees it: a level's grey mixes the ink and the
// ground's tint, and a gap (from zoom 3 up, the last column and row of each
// pixel's block) shows the grey halfway to white.
QRgb modelColour(const Bitmap& screen, int level, bool gap) {
    const ScreenLook look;
    int grey = GreyOf(screen.colourOf(level));
    if (gap) grey += (255 - grey) / 2;
    const auto mix = [grey](int ink, int tint) { return (ink * (255 - grey) + tint * grey + 127) / 255; };
    return qRgb(mix(look.ink.r, look.tint.r), mix(look.ink.g, look.tint.g), mix(look.ink.b, look.tint.b));
}

// The first pixel (as "x, y") where the preview differs from the model, or
// empty.
QString differsFromModel(const TForm1& form, BitmapView& view, int zoom) {
    const QImage shown = view.grab().toImage();
    const Bitmap& screen = form.conversion().screen();
    if (shown.width() < 240 * zoom || shown.height() < 120 * zoom) return QStringLiteral("too small");
    for (int y = 0; y < 120 * zoom; ++y)
        for (int x = 0; x < 240 * zoom; ++x) {
            const bool gap = zoom >= 3 && (x % zoom == zoom - 1 || y % zoom == zoom - 1);
            if (shown.pixel(x, y) != modelColour(screen, screen.pixel(x / zoom, y / zoom), gap))
                return QStringLiteral("%1, %2").arg(x).arg(y);
        }
    return {};
}

}  // namespace

class WindowScreenLookTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString picture_;

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        picture_ = dir_.filePath(QStringLiteral("shaded.bmp"));
        WriteGradientBmp(picture_.toStdString(), 160, 90);
    }

    void previewIsThePanelsAtEachZoom() {
        WindowFixture w;
        w.drop({picture_});
        QAction* look = lookAction(*w.form);
        QVERIFY(look && look->isCheckable() && !look->isChecked());
        QVERIFY(!w.controls.screen->look());
        const QImage plain = w.controls.screen->grab().toImage();
        const Bitmap& screen = w.form->conversion().screen();
        QCOMPARE(plain.pixel(0, 0), screen.colourOf(screen.pixel(0, 0)).r * 0x010101u | 0xff000000u);
        look->trigger();
        for (const WindowCommand zoom : {WindowCommand::Zoom1, WindowCommand::Zoom2, WindowCommand::Zoom3}) {
            w.form->runCommand(zoom);
            const QString differs = differsFromModel(*w.form, *w.controls.screen, w.controls.screen->scale());
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
        }
        look->trigger();
        QCOMPARE(w.controls.screen->grab().toImage().pixel(0, 0), plain.pixel(0, 0));
    }

    // Whatever the look, the add-in and the command line that makes it.
    void theAddinIsTheSameWithTheLookOnAsOff() {
        WindowFixture w;
        w.drop({picture_});
        auto* ditherbox = w.form->findChild<QComboBox*>(QStringLiteral("ditherbox"));
        ditherbox->setCurrentIndex(ditherbox->findText(QStringLiteral("Floyd\u2013Steinberg")));
        w.form->settle();
        QStringList lines;
        for (const bool on : {false, true}) {
            if (lookAction(*w.form)->isChecked() != on) lookAction(*w.form)->trigger();
            const QString saved = dir_.filePath(on ? QStringLiteral("on.adn") : QStringLiteral("off.adn"));
            w.controls.destedit->setText(saved);
            w.controls.savebutton->click();
            w.form->settle();
            lines << CopiedCommandLine(*w.form).replace(saved, QString());
        }
        QVERIFY(!contentsOf(dir_.filePath(QStringLiteral("off.adn"))).isEmpty());
        QCOMPARE(contentsOf(dir_.filePath(QStringLiteral("on.adn"))), contentsOf(dir_.filePath(QStringLiteral("off.adn"))));
        QCOMPARE(lines.at(1), lines.at(0));
    }

    // The colours chosen in the dialog paint the preview and are kept; a
    // dialog cancelled changes nothing.
    void theColoursAreChosenInTheirDialog() {
        WindowFixture w;
        lookAction(*w.form)->trigger();
        const auto chooseGround = [&](const QColor& colour, bool ok) {
            w.form->findChild<QAction*>(QStringLiteral("screenlookcoloursaction"))->trigger();
            auto* dialog = w.form->findChild<QDialog*>(QStringLiteral("screenlookdialog"));
            QVERIFY(dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("looktintbutton"))->click();
            auto* chooser = dialog->findChild<QColorDialog*>();
            QVERIFY(chooser);
            chooser->setCurrentColor(colour);
            chooser->accept();
            QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("looktintbutton"))->text(),
                     colour.name().mid(1).toUpper());
            ok ? dialog->accept() : dialog->reject();
            QCoreApplication::processEvents();
        };
        chooseGround(QColor(250, 240, 230), true);
        QCOMPARE(w.form->memory().look.tint, (Colour{250, 240, 230}));
        QCOMPARE(w.form->memory().look.ink, ScreenLook().ink);
        QCOMPARE(w.controls.screen->look()->tint, (Colour{250, 240, 230}));
        chooseGround(QColor(1, 2, 3), false);
        QCOMPARE(w.form->memory().look.tint, (Colour{250, 240, 230}));
    }

    void theLookIsKeptForTheNextRun() {
        const QTemporaryDir folder;
        const std::string storePath = folder.filePath(QStringLiteral("greyport.ini")).toStdString();
        QVERIFY(!RecallWindow(SettingsStore(storePath, WindowMemoryKeys())).screenLook);
        {
            WindowFixture w;
            lookAction(*w.form)->trigger();
            SettingsStore store(storePath, WindowMemoryKeys());
            KeepWindow(store, w.form->memory());
        }
        const WindowMemory kept = RecallWindow(SettingsStore(storePath, WindowMemoryKeys()));
        QVERIFY(kept.screenLook);
        QCOMPARE(kept.look, ScreenLook());
        TForm1 again({}, kept);
        QVERIFY(lookAction(again)->isChecked());
        QVERIFY(ControlsOf(again).screen->look() == ScreenLook());
    }
};

QTEST_MAIN(WindowScreenLookTest)
#include "window_screen_look_test.moc"
