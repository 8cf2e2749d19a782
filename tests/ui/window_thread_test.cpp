// The window's work runs off its thread: an open or a turn under way is
// cancelled by Esc or by the next open, the picture shown before staying;
// and the random dither's pictures do not depend on how fast the user goes.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "raster/grey_png.h"
#include "ui/app_setup.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// A grey PNG big enough that its open and its turns take a while.
void writeBigPng(const QString& path, int width, int height) {
    std::vector<std::uint8_t> greys(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            greys[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>((x * 7 + y * 3) & 0xFF);
    WriteFile(path.toStdString(), EncodeGreyPng(width, height, greys));
}

void pressEscape(TForm1& form) {
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_Escape);
}

QStringList recentlyOpened(const TForm1& form) {
    QStringList listed;
    for (QAction* item : form.findChild<QMenu*>(QStringLiteral("recentmenu"))->actions()) listed << item->text();
    return listed;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window shows and would save, to compare before and after.
struct Shown {
    int width;
    int height;
    std::vector<std::uint8_t> screen;
    ConversionRecipe recipe;
    bool canUndo;

    static Shown of(WindowFixture& w) {
        const Conversion& conversion = w.form->conversion();
        return {conversion.picture().width(), conversion.picture().height(), PixelsOf(conversion.screen()),
                w.form->recipe(), w.form->findChild<QAction*>(QStringLiteral("undoaction"))->isEnabled()};
    }
    void check(const Shown& now) const {
        QCOMPARE(now.width, width);
        QCOMPARE(now.height, height);
        QVERIFY(now.screen == screen);
        QCOMPARE(now.recipe.picture, recipe.picture);
        QVERIFY(now.recipe.edits == recipe.edits);
        QVERIFY(now.recipe.settings == recipe.settings);
        QCOMPARE(now.canUndo, canUndo);
    }
};

}  // namespace

class WindowThreadTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString small_;
    QString other_;
    QString big_;

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        small_ = dir_.filePath(QStringLiteral("small.bmp"));
        other_ = dir_.filePath(QStringLiteral("other.bmp"));
        big_ = dir_.filePath(QStringLiteral("big.png"));
        WriteGradientBmp(small_.toStdString(), 150, 20);
        WriteGradientBmp(other_.toStdString(), 40, 90);
        writeBigPng(big_, 3000, 2000);
    }

    // Esc at once after a drop: the picture shown before stays, with its
    // title, crop and history, and nothing is told.
    void escapeCancelsAnOpen() {
        WindowFixture w;
        w.drop({small_});
        const Shown before = Shown::of(w);
        w.form->WMDropFiles(big_.toStdString());
        QVERIFY(w.form->windowTitle().startsWith(QStringLiteral("Opening big.png\u2026")));
        pressEscape(*w.form);
        w.form->settle();
        before.check(Shown::of(w));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("small.bmp \u2014 Greyport"));
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(!recentlyOpened(*w.form).contains(big_));
    }

    // A drop while a slow open is under way cancels it: only the second
    // picture is shown, as if it alone had been dropped.
    void aSecondOpenCancelsTheFirst() {
        WindowFixture w;
        w.drop({small_});
        w.form->WMDropFiles(big_.toStdString());
        w.form->WMDropFiles(other_.toStdString());
        w.form->settle();
        QCOMPARE(w.form->conversion().picture().width(), 40);
        QCOMPARE(w.form->recipe().picture, other_.toStdString());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("other.bmp \u2014 Greyport"));
        QVERIFY(w.boxes->errors.isEmpty());
        QVERIFY(!recentlyOpened(*w.form).contains(big_));

        WindowFixture alone;
        alone.drop({other_});
        QVERIFY(PixelsOf(w.form->conversion().screen()) == PixelsOf(alone.form->conversion().screen()));
    }

    // Esc while a turn is under way: the picture stays as it was, with
    // nothing to undo, and the Rotate button says "Rotate" again.
    void escapeCancelsATurn() {
        WindowFixture w;
        w.drop({big_});
        const Shown before = Shown::of(w);
        w.form->rotatebuttonClick();
        pressEscape(*w.form);
        w.form->settle();
        before.check(Shown::of(w));
        QCOMPARE(w.controls.rotatebutton->text(), QStringLiteral("Rotate"));
        QVERIFY(w.boxes->errors.isEmpty());
        // The window goes on: the next turn is made.
        w.form->rotatebuttonClick();
        w.form->settle();
        QCOMPARE(w.form->conversion().picture().width(), before.height);
    }

    // The random dither renders once for each step, however fast they
    // come: the same steps with the window left to catch up after each, or
    // not at all, save the same add-in; the steps of another dither on the
    // way, which merge, change nothing of it.
    void randomPicturesDoNotDependOnTiming() {
        std::vector<QByteArray> saved;
        for (const bool waitEachStep : {false, true}) {
            WindowFixture w;
            w.drop({big_});
            const auto steps = [&](QRadioButton* dither) {
                QTest::mouseClick(dither, Qt::LeftButton);
                for (int value = 120; value > 60; value -= 6) {
                    w.controls.brighttrack->setValue(value);
                    if (waitEachStep) w.form->settle();
                }
            };
            steps(w.controls.ditherrandom);
            steps(w.controls.ditherpattern);
            steps(w.controls.ditherrandom);
            const QString destination = dir_.filePath(QStringLiteral("random%1.adn").arg(saved.size()));
            w.controls.destedit->setText(destination);
            QTest::mouseClick(w.controls.savebutton, Qt::LeftButton);
            w.form->settle();
            QVERIFY(w.boxes->errors.isEmpty());
            saved.push_back(contentsOf(destination));
        }
        QVERIFY(!saved[0].isEmpty());
        QVERIFY(saved[0] == saved[1]);
    }
};

QTEST_MAIN(WindowThreadTest)
#include "window_thread_test.moc"
