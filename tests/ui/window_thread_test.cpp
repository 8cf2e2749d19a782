// The window's work runs off its thread: an open or a turn under way is
// cancelled by Esc or by the next open, the picture shown before staying;
// the title, Open Recent and a save follow the picture on show, whatever
// opens meanwhile; what the session does with each kind of work (an older
// open's progress dropped, the work after a failed edit skipped, Auto Levels
// yielding to a change) holds at points the tests hold the work at; and the
// random dither's pictures do not depend on how fast the user goes.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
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

// Holds the first work that reaches the session's hold (an open that has
// read its picture, an edit starting), on the conversion's thread, until
// released; the work after it passes. Made before the window and released
// before the window goes (a check that failed leaves it held), so that the
// window's thread can stop.
class WorkHold {
public:
    std::function<void()> hook() {
        return [this] {
            std::unique_lock lock(mutex_);
            if (std::exchange(first_, false)) {
                reached_ = true;
                changed_.notify_all();
            }
            changed_.wait(lock, [this] { return released_; });
        };
    }
    // Whether the work reached the hold within a minute.
    bool waitUntilReached() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return reached_; });
    }
    void release() {
        const std::scoped_lock lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool first_ = true;
    bool reached_ = false;
    bool released_ = false;
};

void pressSave(TForm1& form) {
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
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
    QString broken_;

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
        broken_ = dir_.filePath(QStringLiteral("broken.png"));
        WriteFile(broken_.toStdString(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'J', 'U', 'N', 'K'});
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

    // A drop while an open is past stopping: that open comes back and is
    // shown, then the second fails. The title, Open Recent and the command
    // line name the picture on show, not the last one dropped.
    void theWindowNamesTheOpenThatCameBack() {
        WorkHold hold;
        WindowFixture w;
        const auto released = qScopeGuard([&hold] { hold.release(); });
        w.drop({small_});
        w.form->setWorkHold(hold.hook());
        w.form->WMDropFiles(big_.toStdString());
        QVERIFY(hold.waitUntilReached());
        w.form->WMDropFiles(broken_.toStdString());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Opening broken.png\u2026 \u2014 Greyport"));
        hold.release();
        w.form->settle();
        QCOMPARE(w.form->conversion().picture().width(), 3000);
        QCOMPARE(w.boxes->errors.size(), 1);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("big.png \u2014 Greyport"));
        QCOMPARE(recentlyOpened(*w.form).mid(0, 2), (QStringList{big_, small_}));
        QVERIFY(!recentlyOpened(*w.form).contains(broken_));
        QCOMPARE(w.form->recipe().picture, big_.toStdString());
        QCOMPARE(w.controls.destedit->text(), dir_.filePath(QStringLiteral("big.adn")));
    }

    // Ctrl+S while another picture opens saves the picture on show when it
    // was asked, to its own Dest, as a save with nothing opening does: a
    // picture's add-in, and a person's own add-in opened, which the new
    // picture must not replace.
    void aSaveWhileOpeningWritesThePictureOnShow_data() {
        QTest::addColumn<bool>("addin");
        QTest::newRow("picture") << false;
        QTest::newRow("own add-in") << true;
    }
    void aSaveWhileOpeningWritesThePictureOnShow() {
        QFETCH(bool, addin);
        const QString mine = dir_.filePath(QStringLiteral("mine.adn"));
        if (addin) {
            Conversion maker;
            QVERIFY(maker.Open(other_.toStdString()).kind == OpenOutcome::Kind::Opened);
            maker.FullRender({StretchMode::Full, {70, 150, DitherMode::Random}});
            maker.SetTexts({"Mine", "My own", mine.toStdString()});
            maker.Save();
        }
        WorkHold hold;
        WindowFixture w;
        const auto released = qScopeGuard([&hold] { hold.release(); });
        w.drop({addin ? mine : small_});
        const QString destination = w.controls.destedit->text();
        const QString name = QFileInfo(destination).fileName();
        pressSave(*w.form);
        w.form->settle();
        const QByteArray alone = contentsOf(destination);
        QVERIFY(!alone.isEmpty());

        w.form->setWorkHold(hold.hook());
        w.form->WMDropFiles(big_.toStdString());
        QVERIFY(hold.waitUntilReached());
        pressSave(*w.form);
        hold.release();
        w.form->settle();
        QVERIFY(w.boxes->errors.isEmpty());
        QCOMPARE(w.form->conversion().picture().width(), 3000);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("%1 saved \u2014 Greyport").arg(name));
        QVERIFY(contentsOf(destination) == alone);
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("big.adn"))));
        QCOMPARE(w.controls.destedit->text(), dir_.filePath(QStringLiteral("big.adn")));
        QFile::remove(destination);
    }

    // An open tells its progress in the title while it is the newest asked;
    // once a newer open is asked, what the older one still tells is dropped.
    void anOlderOpensProgressIsDropped() {
        WorkHold hold;
        WindowFixture w;
        const auto released = qScopeGuard([&hold] { hold.release(); });
        w.drop({small_});
        w.form->setWorkHold(hold.hook());
        w.form->WMDropFiles(big_.toStdString());
        QVERIFY(hold.waitUntilReached());  // every row of it drawn and told by now
        w.form->WMDropFiles(other_.toStdString());
        QCoreApplication::processEvents();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Opening other.bmp\u2026 \u2014 Greyport"));
        hold.release();
        w.form->settle();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("other.bmp \u2014 Greyport"));
    }

    // A turn that stops as it starts takes the state back, and the render
    // asked after it is not done: the picture, the preview and the slider
    // are as before the turn.
    void workAfterAFailedEditIsSkipped() {
        WorkHold hold;
        WindowFixture w;
        const auto released = qScopeGuard([&hold] { hold.release(); });
        w.drop({big_});
        const Shown before = Shown::of(w);
        w.form->setWorkHold(hold.hook());
        w.form->rotatebuttonClick();
        QVERIFY(hold.waitUntilReached());
        w.controls.conttrack->setValue(40);
        pressEscape(*w.form);
        hold.release();
        w.form->settle();
        before.check(Shown::of(w));
        QCOMPARE(w.controls.conttrack->value(), 128);
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // A slider moved while Auto Levels is under way wins: the tone it
    // chose is not taken, and the preview shows the slider's.
    void autoLevelsYieldsToAChangeMadeMeanwhile() {
        WindowFixture w;
        w.drop({small_});
        w.form->autoLevels();
        w.controls.brighttrack->setValue(40);
        w.form->settle();
        QCOMPARE(w.controls.brighttrack->value(), 40);
        QCOMPARE(w.controls.conttrack->value(), 128);
        Conversion core;
        QVERIFY(core.Open(small_.toStdString()).kind == OpenOutcome::Kind::Opened);
        core.FullRender({StretchMode::Fit45, {40, 128, DitherMode::Pattern}});
        QVERIFY(PixelsOf(w.form->conversion().screen()) == PixelsOf(core.screen()));
        QVERIFY(w.form->recipe().settings.tone.brightness == 40);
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
