// The Picture menu's turns, flips and auto levels: each edit shows what
// greyport-cli shows for the command line the window copies, and auto
// levels moves the sliders to the tone greyport-cli --auto-levels chooses.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "bmp_bytes.h"
#include "copied_line.h"
#include "run_program.h"
#include "ui/app_setup.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

void trigger(const TForm1& form, const char* action) {
    form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

// A 24-bit picture of greys, grey(x, y) for each pixel.
Bytes greyBmp(int width, int height, const std::function<std::uint8_t(int, int)>& grey) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = height - 1; y >= 0; --y) {  // stored bottom row first
        std::vector<std::uint8_t>& bgr = rows.emplace_back();
        for (int x = 0; x < width; ++x) bgr.insert(bgr.end(), 3, grey(x, y));
    }
    return MakeBmp({.width = width, .height = height, .bitCount = 24, .pixels = Rows(rows)});
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Edit = std::function<void(WindowFixture&)>;

}  // namespace

Q_DECLARE_METATYPE(Edit)

class WindowEditsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // The copied line carries the edits as greyport-cli makes them, and its
    // --preview is the window's preview. The gradient differs along both
    // axes and both diagonals, so a turn or flip the wrong way shows.
    void editsShowWhatTheCopiedLineMakes_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("options");
        QTest::newRow("other way by key") << Edit([](WindowFixture& w) {
            QApplication::setActiveWindow(w.form.get());
            QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        }) << QStringLiteral(" --rotate 3");
        QTest::newRow("Shift+click on Rotate") << Edit([](WindowFixture& w) {
            QTest::mouseClick(w.controls.rotatebutton, Qt::LeftButton, Qt::ShiftModifier);
        }) << QStringLiteral(" --rotate 3");
        QTest::newRow("click on Rotate after a Shift+click") << Edit([](WindowFixture& w) {
            QTest::mouseClick(w.controls.rotatebutton, Qt::LeftButton, Qt::ShiftModifier);
            QTest::mouseClick(w.controls.rotatebutton, Qt::LeftButton);
            QTest::mouseClick(w.controls.rotatebutton, Qt::LeftButton);
        }) << QStringLiteral(" --rotate 1");
        QTest::newRow("flip horizontally") << Edit([](WindowFixture& w) {
            trigger(*w.form, "fliphaction");
        }) << QStringLiteral(" --flip h");
        QTest::newRow("flip vertically") << Edit([](WindowFixture& w) {
            trigger(*w.form, "flipvaction");
        }) << QStringLiteral(" --flip v");
        // Three quarter turns and a horizontal flip are one turn and a
        // vertical flip.
        QTest::newRow("other way, then flip horizontally") << Edit([](WindowFixture& w) {
            trigger(*w.form, "rotatecwaction");
            trigger(*w.form, "fliphaction");
        }) << QStringLiteral(" --rotate 1 --flip v");
        QTest::newRow("both flips undo a half turn") << Edit([](WindowFixture& w) {
            trigger(*w.form, "flipvaction");
            trigger(*w.form, "rotateaction");
            trigger(*w.form, "rotateaction");
            trigger(*w.form, "fliphaction");
        }) << QString();
    }

    void editsShowWhatTheCopiedLineMakes() {
        QFETCH(Edit, edit);
        QFETCH(QString, options);
        QTemporaryDir dir;  // greyport-cli replaces no preview it finds
        const QString picture = dir.filePath(QStringLiteral("LadyBird.bmp"));
        WriteFile(picture.toStdString(), GradientBmp(150, 90));
        WindowFixture w;
        w.drop({picture});
        edit(w);
        QCOMPARE(CopiedCommandLine(*w.form), QStringLiteral("greyport-cli convert ") + picture + options);
        const QString differs = CompareWithCopiedLinePreview(*w.form, dir.path());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // The window's add-in after Ctrl+L is greyport-cli's with --auto-levels;
    // a flat picture has no spread to stretch and keeps the middle.
    void autoLevelsMovesTheSlidersAsTheCommandLineChooses_data() {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<bool>("moves");
        const Bytes narrow = greyBmp(160, 80, [](int x, int y) { return std::uint8_t(90 + (x + y) % 60); });
        const Bytes flat = greyBmp(160, 80, [](int, int) { return std::uint8_t(90); });
        QTest::newRow("greys 90 to 149") << QByteArray(reinterpret_cast<const char*>(narrow.data()),
                                                       static_cast<qsizetype>(narrow.size()))
                                         << true;
        QTest::newRow("one grey") << QByteArray(reinterpret_cast<const char*>(flat.data()),
                                                static_cast<qsizetype>(flat.size()))
                                  << false;
    }

    void autoLevelsMovesTheSlidersAsTheCommandLineChooses() {
        QFETCH(QByteArray, bmp);
        QFETCH(bool, moves);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("levels.bmp"));
        WriteFile(picture.toStdString(), Bytes(bmp.begin(), bmp.end()));
        WindowFixture w;
        w.drop({picture});
        const Controls& c = w.controls;
        c.brighttrack->setValue(40);  // auto levels sets both, whatever they were
        c.conttrack->setValue(200);
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(w.form.get(), Qt::Key_L, Qt::ControlModifier);
        w.form->settle();
        QCOMPARE(c.brighttrack->value() != 128 || c.conttrack->value() != 128, moves);
        const QString saved = dir.filePath(QStringLiteral("window.adn"));
        c.destedit->setText(saved);
        c.savebutton->click();
        w.form->settle();

        const QString made = dir.filePath(QStringLiteral("cli.adn"));
        const ProgramRun cli =
            RunProgram(GREYPORT_CLI, {"convert", picture.toStdString(), "-o", made.toStdString(), "--auto-levels"});
        QVERIFY2(cli.status == 0, cli.err.c_str());
        QVERIFY(!contentsOf(made).isEmpty());
        QCOMPARE(contentsOf(saved), contentsOf(made));
        if (!moves) {
            QCOMPARE(c.brighttrack->value(), 128);
            QCOMPARE(c.conttrack->value(), 128);
        }
    }
};

QTEST_MAIN(WindowEditsTest)
#include "window_edits_test.moc"
