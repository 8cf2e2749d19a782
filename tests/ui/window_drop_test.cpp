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

#include "pipeline/import/import.h"
#include "platform/error.h"
#include "platform/error_text.h"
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
    Snapshot s{PixelsOf(f.document().screen()), PixelsOf(f.document().ico()),
               {f.titleedit->text(), f.descripedit->text(), f.destedit->text()}, {}};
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
        WriteGradientBmp(path("harbourview.BMP"), 300, 90);
        WriteGradientBmp(path("a.bmp"), 20, 200);
        QFile bad(path("broken.bmp"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("BM this is not a picture at all");
    }

    // Steps of a good drop: rendered as the core renders it with the window's
    // settings, ten controls enabled in order, three texts proposed.
    void goodPictureLoadsAndProposesTexts() {
        WindowFixture w;
        TForm1& f = *w.form;
        EnableRecorder recorder(TenControls(f));
        const QString picture = path("harbourview.BMP");
        w.drop({picture, path("a.bmp")});

        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(w.boxes->informations.isEmpty());
        QCOMPARE(recorder.order, TenControls(f));
        QCOMPARE(f.titleedit->text(), QStringLiteral("harbourv"));
        QCOMPARE(f.descripedit->text(), QStringLiteral("Greyscale Picture"));
        QCOMPARE(f.destedit->text(), path("harbourview.adn"));

        Document expected;
        LoadPicture(expected, picture.toStdString());
        expected.FullRender(RenderSettings{});
        QVERIFY(PixelsOf(f.document().screen()) == PixelsOf(expected.screen()));
        QVERIFY(PixelsOf(f.document().ico()) == PixelsOf(expected.ico()));
        const QImage shown = f.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, ToQImage(expected.screen()).convertToFormat(QImage::Format_RGB32));
    }

    // A later drop keeps the settings and a written description, and
    // replaces the title and the destination.
    void laterDropKeepsSettingsAndDescription() {
        WindowFixture w;
        TForm1& f = *w.form;
        w.drop({path("harbourview.BMP")});
        f.brighttrack->setValue(90);
        f.stretchfull->setChecked(true);
        f.dithernone->setChecked(true);
        f.descripedit->setText(QStringLiteral("  "));
        f.titleedit->setText(QStringLiteral("mine"));
        w.drop({path("a.bmp")});

        QCOMPARE(f.titleedit->text(), QStringLiteral("a"));
        QCOMPARE(f.descripedit->text(), QStringLiteral("  "));
        QCOMPARE(f.destedit->text(), path("a.adn"));
        QCOMPARE(f.brighttrack->value(), 90);
        QVERIFY(f.stretchfull->isChecked() && f.dithernone->isChecked());
        Document expected;
        LoadPicture(expected, path("a.bmp").toStdString());
        expected.FullRender({StretchMode::Full, {90, 128, DitherMode::None}});
        QVERIFY(PixelsOf(f.document().screen()) == PixelsOf(expected.screen()));

        f.descripedit->clear();
        w.drop({path("a.bmp")});
        QCOMPARE(f.descripedit->text(), QStringLiteral("Greyscale Picture"));
    }

    void unknownTypeIsRefusedWithAMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("jpeg") << "photo.jpeg" << ".jpeg";
        QTest::newRow("png") << "Photo.PNG" << ".png";
        QTest::newRow("none") << "photo" << "";
        QTest::newRow("dot in folder only") << "pictures.bmp/photo" << "";
    }

    // The window tells which extension it refused and changes nothing else,
    // whether waiting or loaded.
    void unknownTypeIsRefusedWithAMessage() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        const QString message = QString::fromStdString(UnknownTypeMessage(extension.toStdString()));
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
        QTest::newRow("not a picture") << "broken.bmp";
        QTest::newRow("missing") << "missing.gif";
    }

    // The error box shows the core's message by the "." rule; the prompt, the
    // control states and the texts stay as they were.
    void unreadableFileShowsTheErrorAndKeepsTheWindow() {
        QFETCH(QString, name);
        const std::string file = path(name).toStdString();
        QString expected;
        try {
            Bitmap scratch;
            ImportPicture(file, ExtensionOf(file), scratch);
            QFAIL("the file was expected to fail");
        } catch (const Error& e) {
            expected = QString::fromStdString(ErrorBoxText(e.what()));
        }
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

    void errorBoxTextFollowsTheFullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Disk full" << "Disk full.";
        QTest::newRow("digit") << "I/O error 28" << "I/O error 28.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("bang") << "Stop!" << "Stop!";
        QTest::newRow("parenthesis") << "(x)" << "(x)";
        QTest::newRow("space") << "trailing " << "trailing ";
        QTest::newRow("empty") << "" << "";
    }

    // Whatever a handler throws reaches the one presenter once.
    void errorBoxTextFollowsTheFullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        CapturedBoxes boxes;
        RunGuarded(boxes, [&] { throw Error(message.toStdString()); });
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
                buttons = box->buttons().size();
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
