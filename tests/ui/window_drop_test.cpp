// Dropping files on the window: a good picture, a file of unknown type and
// a file that cannot be read, in the waiting and in the loaded window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "conversion/conversion.h"
#include "platform/error.h"
#include "conversion/error_text.h"
#include "ui/app_setup.h"
#include "ui/bitmap_image.h"
#include "ui/bitmap_view.h"
#include "ui/handler_guard.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// Records the order in which controls become enabled.
class EnableRecorder : public QObject {
public:
    explicit EnableRecorder(const QList<QWidget*>& controls) {
        for (QWidget* control : controls) control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::EnabledChange && control->isEnabled()) order << control;
        return false;
    }
    QList<QWidget*> order;
};

// What the user sees and what the file would be made of.
struct Snapshot {
    std::vector<std::uint8_t> screen;
    std::vector<std::uint8_t> ico;
    QStringList texts;
    QList<bool> enabled;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(TForm1& f) {
    const Controls c = ControlsOf(f);
    Snapshot s{PixelsOf(f.conversion().screen()), PixelsOf(f.conversion().ico()),
               {c.titleedit->text(), c.descripedit->text(), c.destedit->text()}, {}};
    for (QWidget* control : TenControls(f)) s.enabled << control->isEnabled();
    return s;
}

}  // namespace

class WindowDropTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        WriteGradientBmp(path("harbourview.BMP").toStdString(), 300, 90);
        WriteGradientBmp(path("a.bmp").toStdString(), 20, 200);
        QFile bad(path("broken.bmp"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("BM this is not a picture at all");
    }

    // Steps of a good drop: rendered as the core renders it with the window's
    // settings, ten controls enabled in order, three texts proposed.
    void goodPictureLoadsAndProposesTexts() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        EnableRecorder recorder(TenControls(f));
        const QString picture = path("harbourview.BMP");
        w.drop({picture, path("a.bmp")});

        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(w.boxes->informations.isEmpty());
        QCOMPARE(recorder.order, TenControls(f));
        QCOMPARE(c.titleedit->text(), QStringLiteral("harbourv"));
        QCOMPARE(c.descripedit->text(), QStringLiteral("Greyscale Picture"));
        QCOMPARE(c.destedit->text(), path("harbourview.adn"));

        Conversion expected;
        QVERIFY(expected.Open(picture.toStdString()).kind == OpenOutcome::Kind::Opened);
        expected.FullRender(RenderSettings{});
        QVERIFY(PixelsOf(f.conversion().screen()) == PixelsOf(expected.screen()));
        QVERIFY(PixelsOf(f.conversion().ico()) == PixelsOf(expected.ico()));
        // The preview shows level k as the grey 85 k.
        const QImage shown = c.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(240, 120));
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) {
                const int grey = 85 * expected.screen().pixel(x, y);
                QCOMPARE(shown.pixel(x, y), qRgb(grey, grey, grey));
            }
    }

    // A later drop keeps the settings and a written description, and
    // replaces the title and the destination.
    void laterDropKeepsSettingsAndDescription() {
        WindowFixture w;
        TForm1& f = *w.form;
        const Controls c = ControlsOf(f);
        w.drop({path("harbourview.BMP")});
        c.brighttrack->setValue(90);
        c.stretchfull->setChecked(true);
        c.dithernone->setChecked(true);
        c.descripedit->setText(QStringLiteral("  "));
        c.titleedit->setText(QStringLiteral("mine"));
        w.drop({path("a.bmp")});

        QCOMPARE(c.titleedit->text(), QStringLiteral("a"));
        QCOMPARE(c.descripedit->text(), QStringLiteral("  "));
        QCOMPARE(c.destedit->text(), path("a.adn"));
        QCOMPARE(c.brighttrack->value(), 90);
        QVERIFY(c.stretchfull->isChecked() && c.dithernone->isChecked());
        Conversion expected;
        QVERIFY(expected.Open(path("a.bmp").toStdString()).kind == OpenOutcome::Kind::Opened);
        expected.FullRender({StretchMode::Full, {90, 128, DitherMode::None}});
        QVERIFY(PixelsOf(f.conversion().screen()) == PixelsOf(expected.screen()));

        c.descripedit->clear();
        w.drop({path("a.bmp")});
        QCOMPARE(c.descripedit->text(), QStringLiteral("Greyscale Picture"));
    }

    // An add-in dropped again brings its own title and description, also over
    // a description the user has written, and is saved back in its place.
    void droppedAddinBringsItsOwnTexts() {
        const QString addin = path("harbour.adn");
        Conversion maker;
        QVERIFY(maker.Open(path("a.bmp").toStdString()).kind == OpenOutcome::Kind::Opened);
        maker.FullRender({});
        maker.SetTexts({"Hafen", "Abendlicht", addin.toStdString()});
        maker.Save();

        WindowFixture w;
        const Controls c = ControlsOf(*w.form);
        w.drop({path("a.bmp")});
        c.descripedit->setText(QStringLiteral("mine"));
        w.drop({addin});
        QVERIFY(w.boxes->errors.isEmpty());
        QCOMPARE(c.titleedit->text(), QStringLiteral("Hafen"));
        QCOMPARE(c.descripedit->text(), QStringLiteral("Abendlicht"));
        QCOMPARE(c.destedit->text(), addin);
    }

    void unknownTypeIsRefusedWithAMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("tiff") << "photo.tiff" << "Sorry, I don't know what to do with a .tiff file.";
        QTest::newRow("upper case") << "Photo.HEIC" << "Sorry, I don't know what to do with a .heic file.";
        QTest::newRow("none") << "photo" << "Sorry, I don't know what to do with a  file.";
        QTest::newRow("dot in folder only") << "pictures.bmp/photo" << "Sorry, I don't know what to do with a  file.";
    }

    // The window tells which extension it refused and changes nothing else,
    // whether waiting or loaded.
    void unknownTypeIsRefusedWithAMessage() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        for (bool loaded : {false, true}) {
            WindowFixture w;
            if (loaded) w.drop({path("harbourview.BMP")});
            const Snapshot before = snapshotOf(*w.form);
            w.drop({path(name)});
            QCOMPARE(w.boxes->informations, QStringList{message});
            QVERIFY(w.boxes->errors.isEmpty());
            QVERIFY(snapshotOf(*w.form) == before);
        }
    }

    void unreadableFileShowsTheErrorAndKeepsTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");  // "PATH" stands for the file's path
        QTest::newRow("not a picture") << "broken.bmp" << "Stream read error.";
        QTest::newRow("missing") << "missing.gif" << "Cannot open file PATH.";
    }

    // The error box shows the core's message by the "." rule; the prompt, the
    // control states and the texts stay as they were.
    void unreadableFileShowsTheErrorAndKeepsTheWindow() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        expected.replace(QStringLiteral("PATH"), path(name));
        WindowFixture waiting;
        const Snapshot before = snapshotOf(*waiting.form);
        waiting.drop({path(name)});
        QCOMPARE(waiting.boxes->errors, QStringList{expected});
        QVERIFY(waiting.boxes->informations.isEmpty());
        QVERIFY(snapshotOf(*waiting.form) == before);

        WindowFixture loaded;
        loaded.drop({path("harbourview.BMP")});
        const QStringList texts = snapshotOf(*loaded.form).texts;
        loaded.drop({path(name)});
        QCOMPARE(loaded.boxes->errors, QStringList{expected});
        QCOMPARE(snapshotOf(*loaded.form).texts, texts);
        for (QWidget* control : TenControls(*loaded.form)) QVERIFY(control->isEnabled());
    }

    void failuresAreWordedByTheOneMessagePath_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "error" << "Disk full" << "Disk full.";
        QTest::newRow("digit") << "error" << "I/O error 28" << "I/O error 28.";
        QTest::newRow("full stop") << "error" << "Done." << "Done.";
        QTest::newRow("bang") << "error" << "Stop!" << "Stop!";
        QTest::newRow("parenthesis") << "error" << "(x)" << "(x)";
        QTest::newRow("space") << "error" << "trailing " << "trailing ";
        QTest::newRow("empty") << "error" << "" << "";
        QTest::newRow("exhausted allocation") << "bad_alloc" << "" << "Out of memory.";
        QTest::newRow("container too long") << "length_error" << "vector::reserve" << "Out of memory.";
        QTest::newRow("library exception") << "library" << "bad colour space" << "bad colour space.";
    }

    // Whatever a handler throws reaches the one presenter once, worded as
    // every front end words it.
    void failuresAreWordedByTheOneMessagePath() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        CapturedBoxes boxes;
        RunGuarded(boxes, [&] {
            if (kind == "bad_alloc") throw std::bad_alloc();
            if (kind == "length_error") throw std::length_error(message.toStdString());
            if (kind == "library") throw std::invalid_argument(message.toStdString());
            throw Error(message.toStdString());
        });
        QCOMPARE(boxes.errors, QStringList{shown});
    }

    // The real boxes: captioned "Greyport"; the error box with the stop icon
    // and one OK button, the information box with no icon and one "OK"
    // button that Enter and Escape both press.
    void boxesLookAsTheyShould() {
        QWidget owner;
        MessageBoxPresenter presenter(&owner);
        QMessageBox::Icon icon{};
        QString title, text, button;
        bool defaultAndEscape = false;
        int buttons = 0;
        auto inspectAndClose = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                buttons = static_cast<int>(box->buttons().size());
                button = box->buttons().value(0)->text();
                defaultAndEscape = box->defaultButton() == box->buttons().value(0) &&
                                   box->escapeButton() == box->buttons().value(0);
                box->buttons().value(0)->click();
            });
        };
        inspectAndClose();
        presenter.showInformation(QStringLiteral("Unknown"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(title, QStringLiteral("Greyport"));
        QCOMPARE(text, QStringLiteral("Unknown"));
        QCOMPARE(buttons, 1);
        QCOMPARE(button, QStringLiteral("OK"));
        QVERIFY(defaultAndEscape);

        inspectAndClose();
        presenter.showError(QStringLiteral("Disk full."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QStringLiteral("Greyport"));
        QCOMPARE(text, QStringLiteral("Disk full."));
        QCOMPARE(buttons, 1);
    }
};

QTEST_MAIN(WindowDropTest)
#include "window_drop_test.moc"
