// The crop and the history: the crop dragged in the preview, zoomed by the
// wheel and the keys, cleared by Home and turned with the picture; undo and
// redo over edits, settings and the crop, with the controls showing the
// settings undone to. What the window shows is checked against greyport-cli
// running the command line the window copies.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include "copied_line.h"
#include "import/png_bytes.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "ui/window_command_line.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// Each command and key is handled to its end, the work it handed over
// done.
void trigger(const TForm1& form, const char* action) {
    form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
    form.settle();
}

void key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, key, modifiers);
    form.settle();
}

void undo(TForm1& form) { key(form, Qt::Key_Z, Qt::ControlModifier); }
void redo(TForm1& form) { key(form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

// Notches of a mouse wheel over the middle of the preview, away from the
// user for positive ones.
void wheel(QWidget* preview, int notches) {
    const QPointF at(preview->width() / 2.0, preview->height() / 2.0);
    QWheelEvent event(at, preview->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview, &event);
}

// The picture taken by the left button at one point of the preview and let
// go at another.
void drag(QWidget* preview, QPoint from, QPoint to) {
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(preview, (from + to) / 2);
    QTest::mouseMove(preview, to);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
}

using Actions = std::function<void(WindowFixture&)>;

// A 150 x 90 picture of greys that differ along both axes, so that a crop
// in the wrong place shows.
struct OpenedPicture {
    OpenedPicture() {
        WriteFile(path.toStdString(), GradientBmp(150, 90));
        w.drop({path});
    }
    QString commandOptions() const {
        return CopiedCommandLine(*w.form).mid((QStringLiteral("greyport-cli convert ") + path).size());
    }
    QTemporaryDir dir;  // greyport-cli replaces no preview it finds
    QString path = dir.filePath(QStringLiteral("LadyBird.bmp"));
    WindowFixture w;
};

}  // namespace

Q_DECLARE_METATYPE(Actions)

class WindowHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Each way to crop, and to undo it, gives the command line greyport-cli
    // makes the same preview with. One notch in shows 4/5 of the 150 x 90
    // picture about its centre: 120 x 72 at 15,9.
    void cropShowsWhatTheCopiedLineMakes_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("options");
        QTest::newRow("wheel in") << Actions([](WindowFixture& w) { wheel(w.controls.screen, 1); })
                                  << QStringLiteral(" --crop 15,9,120,72");
        QTest::newRow("Ctrl+plus twice, Ctrl+minus once") << Actions([](WindowFixture& w) {
            key(*w.form, Qt::Key_Plus, Qt::ControlModifier);
            key(*w.form, Qt::Key_Plus, Qt::ControlModifier);
            key(*w.form, Qt::Key_Minus, Qt::ControlModifier);
        }) << QStringLiteral(" --crop 15,8,120,72");
        QTest::newRow("wheel out past the whole picture") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            wheel(w.controls.screen, -3);
        }) << QString();
        // To fit 4:5 lays 120 x 72 out 240 x 114: a drag of 20 right and 10
        // down shows what lay 10 and 6 picture pixels left and up.
        QTest::newRow("drag right and down") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            drag(w.controls.screen, {100, 50}, {120, 60});
        }) << QStringLiteral(" --crop 5,3,120,72");
        QTest::newRow("drag at zoom 2") << Actions([](WindowFixture& w) {
            key(*w.form, Qt::Key_2, Qt::ControlModifier);
            wheel(w.controls.screen, 1);
            drag(w.controls.screen, {200, 100}, {240, 120});
        }) << QStringLiteral(" --crop 5,3,120,72");
        QTest::newRow("drag far past the edge") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            drag(w.controls.screen, {10, 10}, {230, 110});
        }) << QStringLiteral(" --crop 0,0,120,72");
        QTest::newRow("Home clears") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 2);
            key(*w.form, Qt::Key_Home);
        }) << QString();
        // Counter-clockwise the crop's columns 15-134 become rows 15-134.
        QTest::newRow("turned with the picture") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            trigger(*w.form, "rotateaction");
        }) << QStringLiteral(" --rotate 1 --crop 9,15,72,120");
        QTest::newRow("flipped with the picture") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            drag(w.controls.screen, {100, 50}, {120, 60});
            trigger(*w.form, "fliphaction");
        }) << QStringLiteral(" --flip h --crop 25,3,120,72");
        QTest::newRow("crop undone") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            undo(*w.form);
        }) << QString();
        QTest::newRow("a drag is one step") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            drag(w.controls.screen, {100, 50}, {120, 60});
            undo(*w.form);
        }) << QStringLiteral(" --crop 15,9,120,72");
        QTest::newRow("turn undone, then redone") << Actions([](WindowFixture& w) {
            wheel(w.controls.screen, 1);
            trigger(*w.form, "rotateaction");
            undo(*w.form);
            undo(*w.form);
            redo(*w.form);
            redo(*w.form);
        }) << QStringLiteral(" --rotate 1 --crop 9,15,72,120");
        QTest::newRow("a new step forgets the undone ones") << Actions([](WindowFixture& w) {
            trigger(*w.form, "rotateaction");
            undo(*w.form);
            trigger(*w.form, "flipvaction");
            redo(*w.form);
        }) << QStringLiteral(" --flip v");
        QTest::newRow("invert undone") << Actions([](WindowFixture& w) {
            w.controls.invertbutton->click();
            undo(*w.form);
        }) << QString();
    }

    void cropShowsWhatTheCopiedLineMakes() {
        QFETCH(Actions, actions);
        QFETCH(QString, options);
        OpenedPicture p;
        actions(p.w);
        QCOMPARE(p.commandOptions(), options);
        QVERIFY(p.w.boxes->errors.isEmpty());
        const QString differs = CompareWithCopiedLinePreview(*p.w.form, p.dir.path());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Each change of a setting is a step; undo shows the settings before it
    // on the controls, the panel's among them, and redo the ones after.
    void undoShowsTheSettingsOnTheControls() {
        OpenedPicture p;
        const Controls& c = p.w.controls;
        auto* ditherbox = p.w.form->findChild<QComboBox*>(QStringLiteral("ditherbox"));
        QTest::mouseClick(c.stretchfull, Qt::LeftButton);
        QTest::keyClick(c.brighttrack, Qt::Key_PageDown);
        ditherbox->setCurrentIndex(static_cast<int>(DitherMode::Atkinson));
        QVERIFY(!c.ditherpattern->isChecked());
        const QString all = p.commandOptions();

        undo(*p.w.form);
        QVERIFY(c.ditherpattern->isChecked());
        QCOMPARE(ditherbox->currentIndex(), static_cast<int>(DitherMode::Pattern));
        QCOMPARE(c.brighttrack->value(), 144);
        undo(*p.w.form);
        QCOMPARE(c.brighttrack->value(), 128);
        QVERIFY(c.stretchfull->isChecked());
        undo(*p.w.form);
        QVERIFY(c.stretchfit45->isChecked());
        QCOMPARE(p.commandOptions(), QString());
        QVERIFY(!p.w.form->findChild<QAction*>(QStringLiteral("undoaction"))->isEnabled());
        const QString whole = CompareWithCopiedLinePreview(*p.w.form, p.dir.path());
        QVERIFY2(whole.isEmpty(), qPrintable(whole));

        for (int n = 0; n < 3; ++n) redo(*p.w.form);
        QCOMPARE(p.commandOptions(), all);
        QVERIFY(!c.ditherpattern->isChecked() && !c.dithernone->isChecked() && !c.ditherrandom->isChecked());
        QVERIFY(!p.w.form->findChild<QAction*>(QStringLiteral("redoaction"))->isEnabled());
        const QString redone = CompareWithCopiedLinePreview(*p.w.form, p.dir.path());
        QVERIFY2(redone.isEmpty(), qPrintable(redone));
    }

    // A thumb dragged through several values, and Auto Levels moving both
    // sliders, are one step each.
    void aDragOrAutoLevelsIsOneStep() {
        OpenedPicture p;
        const Controls& c = p.w.controls;
        QSlider* track = c.conttrack;
        track->setSliderDown(true);
        for (int value : {120, 100, 80}) track->setValue(value);
        track->setSliderDown(false);
        key(*p.w.form, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(c.brighttrack->value() != 128);
        undo(*p.w.form);
        QCOMPARE(c.brighttrack->value(), 128);
        QCOMPARE(track->value(), 80);
        undo(*p.w.form);
        QCOMPARE(track->value(), 128);
    }

    // The preview has the focus at start and after every open, so the keys
    // typed where the focus is act on the picture: Ctrl+R then Ctrl+Z leave
    // it unturned. Tab still leads on to the edits.
    void theKeysActOnThePictureOpened() {
        {
            WindowFixture fresh;
            QApplication::setActiveWindow(fresh.form.get());
            QCOMPARE(QApplication::focusWidget(), fresh.controls.screen);
        }
        OpenedPicture p;
        const Controls& c = p.w.controls;
        QApplication::setActiveWindow(p.w.form.get());
        QCOMPARE(QApplication::focusWidget(), c.screen);
        const std::vector<std::uint8_t> unturned = PixelsOf(p.w.form->conversion().screen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(p.w.form->conversion().picture().width(), 90);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.w.form->conversion().picture().width(), 150);
        QCOMPARE(PixelsOf(p.w.form->conversion().screen()), unturned);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.titleedit);
        p.w.drop({p.path});
        QCOMPARE(QApplication::focusWidget(), c.screen);
    }

    // While a text box has the focus, Ctrl+Z and Home are the box's; on a
    // slider Home is the slider's, as it always was.
    void theFocusedControlKeepsItsKeys() {
        OpenedPicture p;
        const Controls& c = p.w.controls;
        trigger(*p.w.form, "fliphaction");
        wheel(c.screen, 1);
        QApplication::setActiveWindow(p.w.form.get());
        c.titleedit->setFocus();
        c.titleedit->setText(QStringLiteral("Lady"));
        QTest::keyClicks(c.titleedit, QStringLiteral("Bi"));
        QTest::keyClick(c.titleedit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(c.titleedit->text(), QStringLiteral("Lady"));
        QTest::keyClick(c.titleedit, Qt::Key_Home);
        QCOMPARE(c.titleedit->cursorPosition(), 0);
        c.conttrack->setFocus();
        QTest::keyClick(c.conttrack, Qt::Key_Home);
        QCOMPARE(c.conttrack->value(), 0);
        QCOMPARE(p.commandOptions(), QStringLiteral(" --flip h --crop 15,9,120,72 --contrast 0 --title=Lady"));
    }

    // greyport's edits, crop and auto levels are made on the first picture
    // opened, as if the user had made them: its preview is what greyport-cli
    // writes with the same options, each is a step Undo takes back, and the
    // next picture starts afresh. A crop that does not fit is refused as
    // greyport-cli refuses it, and the whole picture is shown.
    void theCommandLinesStepsAreTheFirstPictures_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("error");
        QTest::newRow("crop") << QStringList{"--crop", "10,20,100,50"} << QStringLiteral(" --crop 10,20,100,50")
                              << QString();
        // Three turns and a horizontal flip are one turn and a vertical flip.
        QTest::newRow("edits, crop and auto levels")
            << QStringList{"--invert", "--rotate", "3", "--flip", "h", "--crop", "10,20,60,50", "--auto-levels"}
            << QStringLiteral(" --invert --rotate 1 --flip v --crop 10,20,60,50 --brightness ") << QString();
        QTest::newRow("crop past the right edge")
            << QStringList{"--crop", "100,0,100,50"} << QString()
            << QStringLiteral("Crop 100,0,100,50 is not inside the picture (150 x 90 pixels)");
    }

    void theCommandLinesStepsAreTheFirstPictures() {
        QFETCH(QStringList, options);
        QFETCH(QString, copied);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("LadyBird.bmp"));
        WriteFile(picture.toStdString(), GradientBmp(150, 90));
        const auto parsed = ParseWindowCommandLine(QStringList{"greyport"} + options + QStringList{picture});
        WindowFixture w(std::get<WindowOpening>(parsed).start);
        w.drop({picture});
        const QString prefix = QStringLiteral("greyport-cli convert ") + picture;
        QVERIFY2(CopiedCommandLine(*w.form).startsWith(prefix + copied), qPrintable(CopiedCommandLine(*w.form)));
        QCOMPARE(w.boxes->errors, error.isEmpty() ? QStringList() : QStringList{error});
        const QString differs = CompareWithCopiedLinePreview(*w.form, dir.path());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        if (error.isEmpty()) {
            const QString same = RunByShell(QStringLiteral("greyport-cli convert -o %1/cli.adn --preview %2 %3")
                                                .arg(dir.path(), options.join(QLatin1Char(' ')), picture));
            QVERIFY2(same.isEmpty(), qPrintable(same));
            const QString asGiven = CompareWithPreviewPng(*w.form, dir.filePath(QStringLiteral("cli.png")));
            QVERIFY2(asGiven.isEmpty(), qPrintable(asGiven));
        }
        while (w.form->findChild<QAction*>(QStringLiteral("undoaction"))->isEnabled()) undo(*w.form);
        QCOMPARE(CopiedCommandLine(*w.form), prefix);
        w.drop({picture});
        QCOMPARE(CopiedCommandLine(*w.form), prefix);
    }

    // A picture whose import fails part way may leave the earlier one
    // resized; the crop of the earlier size goes, and the window renders on.
    void aFailedOpenThatResizesClearsTheCrop() {
        OpenedPicture p;
        wheel(p.w.controls.screen, 3);
        // Noise does not compress, so the rows are spread through the file
        // and its first half holds the first rows.
        Bytes cut = png_bytes::MakePng(png_bytes::Recipe(400, 300), [](int x, int y) {
            const int noise = (x * 7919 + y * 104729) % 251;
            return std::array<int, 4>{noise, noise, noise, 0};
        });
        cut.resize(cut.size() / 2);
        const QString broken = p.dir.filePath(QStringLiteral("cut.png"));
        WriteFile(broken.toStdString(), cut);
        p.w.drop({broken});
        QCOMPARE(p.w.boxes->errors.size(), 1);
        QTest::keyClick(p.w.controls.brighttrack, Qt::Key_Down);
        wheel(p.w.controls.screen, 1);
        QCOMPARE(p.w.boxes->errors.size(), 1);
        QVERIFY2(p.commandOptions().contains(QStringLiteral("--crop 40,30,320,240")), qPrintable(p.commandOptions()));
    }
};

QTEST_MAIN(WindowHistoryTest)
#include "window_history_test.moc"
