// The handlers of the loaded window: which of them recompute what, the
// edits, the Rotate button's progress and saving.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "bmp_bytes.h"
#include "run_program.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// Records the caption of a button each time it is painted.
class CaptionRecorder : public QObject {
public:
    explicit CaptionRecorder(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) captions << button_->text();
        return false;
    }
    QStringList captions;

private:
    QPushButton* button_;
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class WindowHandlersTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString picture_;

    // A window with the picture dropped on it.
    void load(WindowFixture& w) {
        w.drop({picture_});
        QVERIFY(w.controls.savebutton->isEnabled());
    }

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        picture_ = dir_.filePath("view.bmp");
        WriteGradientBmp(picture_.toStdString(), 150, 20);
    }

    // Sliders and dither buttons render; a stretch button lays out and
    // renders; a button that is already checked, or a slider set to where it
    // stands, does neither. A render repaints the preview at once, a layout
    // of another stretch mode changes layoutbitmap.
    void handlersRecomputeOnlyWhatTheyShould() {
        struct Reaction {
            const char* action;
            std::function<void(const Controls&)> act;
            bool laysOut;
            bool renders;
        };
        const Reaction reactions[] = {
            {"brightness key", [](const Controls& c) { QTest::keyClick(c.brighttrack, Qt::Key_Down); }, false, true},
            {"contrast key", [](const Controls& c) { QTest::keyClick(c.conttrack, Qt::Key_PageUp); }, false, true},
            {"dither radio", [](const Controls& c) { QTest::mouseClick(c.dithernone, Qt::LeftButton); }, false, true},
            {"stretch radio", [](const Controls& c) { QTest::mouseClick(c.stretchnone, Qt::LeftButton); }, true, true},
            {"checked stretch radio", [](const Controls& c) { QTest::mouseClick(c.stretchfit45, Qt::LeftButton); },
             false, false},
            {"checked dither radio", [](const Controls& c) { QTest::mouseClick(c.ditherpattern, Qt::LeftButton); },
             false, false},
            {"slider set to its value", [](const Controls& c) { c.conttrack->setValue(c.conttrack->value()); }, false,
             false},
        };
        for (const Reaction& reaction : reactions) {
            WindowFixture w;
            load(w);
            const std::vector<std::uint8_t> layout = PixelsOf(w.form->conversion().layout());
            PaintCounter counter(w.controls.screen);
            reaction.act(w.controls);
            QVERIFY2((PixelsOf(w.form->conversion().layout()) != layout) == reaction.laysOut, reaction.action);
            QVERIFY2((counter.paints > 0) == reaction.renders, reaction.action);
            QVERIFY(w.boxes->errors.isEmpty());
        }
    }

    // Each movement of a slider repaints the preview as soon as its render
    // is back, so the preview follows a dragged thumb.
    void sliderRepaintsThePreviewAtOnce() {
        WindowFixture w;
        load(w);
        PaintCounter counter(w.controls.screen);
        w.controls.brighttrack->setSliderDown(true);
        for (int position : {120, 110, 100}) {
            w.controls.brighttrack->setSliderPosition(position);
            w.form->settle();
        }
        QCOMPARE(counter.paints, 3);
    }

    // Without a picture the edit handlers have nothing to act on: they do
    // nothing and say nothing.
    void editsWithoutAPictureDoNothing() {
        WindowFixture w;
        w.form->invertbuttonClick();
        w.form->rotatebuttonClick();
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(!w.controls.savebutton->isEnabled());
    }

    // The caption shows the progress, painted at once, then "Rotate" again.
    void rotateShowsItsProgressOnTheButton() {
        WindowFixture w;
        load(w);
        CaptionRecorder recorder(w.controls.rotatebutton);
        QTest::mouseClick(w.controls.rotatebutton, Qt::LeftButton);
        w.form->settle();
        const QStringList expected{"00%", "10%", "20%", "30%", "40%", "50%",
                                   "60%", "70%", "80%", "90%", "Rotate"};
        // Pressing the button paints it once before the work is back.
        QCOMPARE(recorder.captions.mid(recorder.captions.indexOf("00%"), expected.size()), expected);
        QCOMPARE(w.controls.rotatebutton->text(), QStringLiteral("Rotate"));
        QCOMPARE(w.form->conversion().picture().width(), 20);
        QCOMPARE(w.form->conversion().picture().height(), 150);
    }

    void saveWritesWhatTheCommandLineToolWrites_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("as dropped") << false << QStringList{};
        QTest::newRow("edited") << true
                                << QStringList{"--stretch", "full", "--dither", "none", "--brightness", "100",
                                               "--contrast", "40", "--invert", "--rotate", "1", "--title", "Bay",
                                               "--description", "Harbour at dusk"};
    }

    // The window's file after a drop and any settings and edits is the one
    // greyport-cli makes of the same picture with the same settings; a
    // successful save shows nothing.
    void saveWritesWhatTheCommandLineToolWrites() {
        QFETCH(bool, edited);
        QFETCH(QStringList, options);
        WindowFixture w;
        load(w);
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        if (edited) {
            QTest::mouseClick(c.stretchfull, Qt::LeftButton);
            QTest::mouseClick(c.dithernone, Qt::LeftButton);
            c.brighttrack->setValue(100);
            c.conttrack->setValue(40);
            QTest::mouseClick(c.invertbutton, Qt::LeftButton);
            QTest::mouseClick(c.rotatebutton, Qt::LeftButton);
            c.titleedit->setText(QStringLiteral("Bay"));
            c.descripedit->setText(QStringLiteral("Harbour at dusk"));
        }
        const QString saved = dir_.filePath("window.adn");
        c.destedit->setText(saved);
        QTest::mouseClick(c.savebutton, Qt::LeftButton);
        w.form->settle();
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(w.boxes->informations.isEmpty());

        const QString converted = dir_.filePath("cli.adn");
        std::vector<std::string> args{"convert", picture_.toStdString(), "-o", converted.toStdString()};
        for (const QString& option : options) args.push_back(option.toStdString());
        const ProgramRun cli = RunProgram(GREYPORT_CLI, args);
        QVERIFY2(cli.status == 0, cli.err.c_str());
        const QByteArray expected = contentsOf(converted);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(contentsOf(saved), expected);
    }

    // An add-in opened again in a window whose controls were moved shows the
    // settings that keep its picture, and saving it unchanged writes the
    // same bytes.
    void anAddinOpenedAgainSavesBackItsOwnBytes() {
        WindowFixture w;
        load(w);
        const Controls c = ControlsOf(*w.form);
        const QString addin = dir_.filePath("again.adn");
        c.destedit->setText(addin);
        QTest::mouseClick(c.savebutton, Qt::LeftButton);
        w.form->settle();
        const QByteArray original = contentsOf(addin);
        QVERIFY(!original.isEmpty());

        QTest::mouseClick(c.stretchfull, Qt::LeftButton);
        QTest::mouseClick(c.ditherrandom, Qt::LeftButton);
        c.brighttrack->setValue(100);
        c.conttrack->setValue(40);
        w.drop({addin});
        QVERIFY(c.stretchnone->isChecked());
        QVERIFY(c.dithernone->isChecked());
        QCOMPARE(c.brighttrack->value(), 128);
        QCOMPARE(c.conttrack->value(), 128);
        QCOMPARE(c.destedit->text(), addin);
        QTest::mouseClick(c.savebutton, Qt::LeftButton);
        w.form->settle();
        QVERIFY(w.boxes->errors.isEmpty());
        QCOMPARE(contentsOf(addin), original);
    }

    // Dest typed to name a file that is not an add-in (the opened picture
    // itself, or any other): Save asks, naming it and what it is, and keeps
    // it unless the answer is Yes. An add-in there is replaced without a
    // question.
    void saveAsksBeforeReplacingAFileThatIsNotAnAddin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("the picture") << "view.bmp" << "view.bmp is a picture, not an add-in. Replace it?";
        QTest::newRow("a text") << "notes.txt" << "notes.txt is a file of another kind, not an add-in. Replace it?";
    }

    void saveAsksBeforeReplacingAFileThatIsNotAnAddin() {
        QFETCH(QString, name);
        QFETCH(QString, question);
        const QString file = dir_.filePath(name);
        if (!QFile::exists(file)) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("notes");
        }
        const QByteArray before = contentsOf(file);
        WindowFixture w;
        load(w);
        w.controls.destedit->setText(file);
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(w.boxes->questions, QStringList{question});
        QCOMPARE(contentsOf(file), before);
        QVERIFY(!w.form->windowTitle().contains(QStringLiteral("saved")));

        const QString addin = dir_.filePath("asked.adn");
        w.controls.destedit->setText(addin);
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(w.boxes->questions.size(), 1);

        w.boxes->replaceAnswer = true;
        w.controls.destedit->setText(file);
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(contentsOf(file), contentsOf(addin));
        if (name == "view.bmp") WriteGradientBmp(picture_.toStdString(), 150, 20);
    }

    // A picture whose data ends early opens as far as it was read, and the
    // title tells where the data broke, as it tells a save.
    void aCutPictureIsToldInTheTitle() {
        const QString cut = dir_.filePath("cut.bmp");
        // One run of four pixels and the end of the bottom row; the two rows
        // above never come.
        WriteFile(cut.toStdString(), MakeBmp({.width = 4, .height = 3, .compression = 1,
                                              .colours = {{0, 0, 0}, {255, 255, 255}}, .pixels = {4, 1, 0, 0}}));
        WindowFixture w;
        w.drop({cut});
        QVERIFY(w.boxes->errors.isEmpty());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("cut.bmp: damaged data from row 2 of 3 on \u2014 Greyport"));
    }

    // Every change of the picture runs the random dither's generator exactly
    // once, whatever the controls do on the way, so the screen depends only
    // on the changes made: after a slider step, Auto Levels (two sliders
    // moved) and an undo, the window's screen is that of a conversion that
    // rendered once for each.
    void eachChangeRendersOnceWithTheRandomDither() {
        PictureCommand start;
        start.render.tone.dither = DitherMode::Random;
        WindowFixture w(start);
        load(w);
        Conversion once;
        QCOMPARE(once.Open(picture_.toStdString()).kind, OpenOutcome::Kind::Opened);
        RenderSettings settings = start.render;
        once.FullRender(settings);
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(once.screen()));

        w.controls.brighttrack->setValue(100);
        settings.tone.brightness = 100;
        once.Render(settings.tone);
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(once.screen()));

        w.form->runCommand(WindowCommand::AutoLevels);
        const RenderSettings beforeLevels = settings;
        settings.tone = once.LayOutAutoLevelled(settings);
        QVERIFY(settings.tone.brightness != 100 && settings.tone.contrast != 128);
        once.Render(settings.tone);
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(once.screen()));

        w.form->Undo();
        once.FullRender(beforeLevels);
        QCOMPARE(PixelsOf(w.form->conversion().screen()), PixelsOf(once.screen()));
        QCOMPARE(w.controls.brighttrack->value(), 100);
    }

    void saveFailureShowsTheErrorBox_data() {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing folder") << "no/such/folder/x.adn" << "Invalid filename.";
        QTest::newRow("a folder") << "." << "File access denied.";
        QTest::newRow("empty") << "" << "Invalid filename.";
    }

    void saveFailureShowsTheErrorBox() {
        QFETCH(QString, destination);
        QFETCH(QString, expected);
        if (!destination.isEmpty()) destination = dir_.filePath(destination);
        WindowFixture w;
        w.drop({picture_});
        w.controls.destedit->setText(destination);
        QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
        w.form->settle();
        QCOMPARE(w.boxes->errors, QStringList{expected});
        QVERIFY(w.controls.savebutton->isEnabled());
    }
};

QTEST_MAIN(WindowHandlersTest)
#include "window_handlers_test.moc"
