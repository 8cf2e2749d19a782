// The handlers of the loaded window: which of them recompute what, the
// edits, the Rotate button's progress and saving.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "addin/save_addin.h"
#include "pipeline/edits.h"
#include "platform/error_text.h"
#include "platform/io_error.h"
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
        QVERIFY(w.form->savebutton->isEnabled());
    }

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        picture_ = dir_.filePath("view.bmp");
        WriteGradientBmp(picture_, 150, 20);
    }

    void handlersRecomputeOnlyWhatTheyShould_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("laysOut");
        QTest::addColumn<bool>("renders");
        QTest::newRow("brightness key") << 0 << false << true;
        QTest::newRow("contrast key") << 1 << false << true;
        QTest::newRow("dither radio") << 2 << false << true;
        QTest::newRow("stretch radio") << 3 << true << true;
        QTest::newRow("checked stretch radio") << 4 << false << false;
        QTest::newRow("checked dither radio") << 5 << false << false;
        QTest::newRow("slider set to its value") << 6 << false << false;
    }

    // The source and the screen image are changed behind the window's back:
    // only a new layout shows the changed source, and only a render
    // overwrites the screen image.
    void handlersRecomputeOnlyWhatTheyShould() {
        QFETCH(int, action);
        QFETCH(bool, laysOut);
        QFETCH(bool, renders);
        WindowFixture w;
        load(w);
        TForm1& f = *w.form;
        Invert(f.document().sourcebitmap());
        const std::vector<std::uint8_t> layout = PixelsOf(f.document().layoutbitmap());
        Bitmap& screen = f.document().screen();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, 1);
        const std::vector<std::uint8_t> marked = PixelsOf(screen);

        const std::function<void()> actions[] = {
            [&] { QTest::keyClick(f.brighttrack, Qt::Key_Down); },
            [&] { QTest::keyClick(f.conttrack, Qt::Key_PageUp); },
            [&] { QTest::mouseClick(f.dithernone, Qt::LeftButton); },
            [&] { QTest::mouseClick(f.stretchnone, Qt::LeftButton); },
            [&] { QTest::mouseClick(f.stretchfit45, Qt::LeftButton); },
            [&] { QTest::mouseClick(f.ditherpattern, Qt::LeftButton); },
            [&] { f.conttrack->setValue(f.conttrack->value()); },
        };
        actions[action]();

        QCOMPARE(PixelsOf(f.document().layoutbitmap()) != layout, laysOut);
        QCOMPARE(PixelsOf(screen) != marked, renders);
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // Each movement of a slider repaints the preview before the next event
    // is handled, so the preview follows a dragged thumb.
    void sliderRepaintsThePreviewAtOnce() {
        WindowFixture w;
        load(w);
        PaintCounter counter(w.form->screen);
        w.form->brighttrack->setSliderDown(true);
        for (int position : {120, 110, 100}) w.form->brighttrack->setSliderPosition(position);
        QCOMPARE(counter.paints, 3);
    }

    // The caption shows the progress, painted at once, then "Rotate" again.
    void rotateShowsItsProgressOnTheButton() {
        WindowFixture w;
        load(w);
        CaptionRecorder recorder(w.form->rotatebutton);
        QTest::mouseClick(w.form->rotatebutton, Qt::LeftButton);
        const QStringList expected{"00%", "10%", "20%", "30%", "40%", "50%",
                                   "60%", "70%", "80%", "90%", "Rotate"};
        // Pressing the button paints it once before the work starts.
        QCOMPARE(recorder.captions.mid(recorder.captions.indexOf("00%"), expected.size()), expected);
        QCOMPARE(w.form->rotatebutton->text(), QStringLiteral("Rotate"));
        QCOMPARE(w.form->document().sourcebitmap().width(), 20);
        QCOMPARE(w.form->document().sourcebitmap().height(), 150);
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
        if (edited) {
            QTest::mouseClick(f.stretchfull, Qt::LeftButton);
            QTest::mouseClick(f.dithernone, Qt::LeftButton);
            f.brighttrack->setValue(100);
            f.conttrack->setValue(40);
            QTest::mouseClick(f.invertbutton, Qt::LeftButton);
            QTest::mouseClick(f.rotatebutton, Qt::LeftButton);
            f.titleedit->setText(QStringLiteral("Bay"));
            f.descripedit->setText(QStringLiteral("Harbour at dusk"));
        }
        const QString saved = dir_.filePath("window.adn");
        f.destedit->setText(saved);
        QTest::mouseClick(f.savebutton, Qt::LeftButton);
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(w.boxes->informations.isEmpty());

        const QString converted = dir_.filePath("cli.adn");
        QProcess cli;
        cli.start(QStringLiteral(GREYPORT_CLI), QStringList{"convert", picture_, "-o", converted} + options);
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QByteArray expected = contentsOf(converted);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(contentsOf(saved), expected);
    }

    void saveFailureShowsTheErrorBox_data() {
        QTest::addColumn<QString>("destination");
        QTest::newRow("missing folder") << "no/such/folder/x.adn";
        QTest::newRow("a folder") << ".";
        QTest::newRow("empty") << "";
    }

    void saveFailureShowsTheErrorBox() {
        QFETCH(QString, destination);
        if (!destination.isEmpty()) destination = dir_.filePath(destination);
        QString expected;
        try {
            SaveAddin(destination.toStdString(), {1, 2, 3});
            QFAIL("the save was expected to fail");
        } catch (const IoError& e) {
            expected = QString::fromStdString(ErrorBoxText(e.what()));
        }
        WindowFixture w;
        w.drop({picture_});
        w.form->destedit->setText(destination);
        QTest::mouseClick(w.form->savebutton, Qt::LeftButton);
        QCOMPARE(w.boxes->errors, QStringList{expected});
        QVERIFY(w.form->savebutton->isEnabled());
    }
};

QTEST_MAIN(WindowHandlersTest)
#include "window_handlers_test.moc"
