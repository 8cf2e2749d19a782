// The menu bar and what comes with it: every command in its menu on its
// key, the keys box, the preview's zoom with the window growing round it,
// the title naming the picture, the recent pictures, the copied command
// line, and the sliders' values and double-click.
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>

#include "bmp_bytes.h"
#include "greys.h"
#include "ui/app_setup.h"
#include "ui/bitmap_view.h"
#include "ui/mnemonics.h"
#include "window_fixture.h"

using namespace greyport;
using namespace greyport::test;

namespace {

// Looks an action up by its object name among all the form's descendants. An unknown name gives
// null: menusHoldTheCommandsOnTheirKeys checks for that in its table loop, while the other uses
// dereference the result at once, so a renamed action must be renamed here too.
QAction* actionOf(const TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// The captions that give Alt a letter, each with the letter ("Alt+H"),
// as Qt takes it from the "&" before it.
using Captions = QList<std::pair<QString, QString>>;

void addCaption(Captions& captions, const QString& caption) {
    const QKeySequence letter = QKeySequence::mnemonic(caption);
    if (!letter.isEmpty()) captions.append({letter.toString(), caption});
}

// The menu bar's titles and every control the window shows with a letter:
// buttons and check boxes, group boxes and the labels that lead to a control.
Captions shownAtOnce(const TForm1& form) {
    Captions captions;
    for (QAction* menu : form.findChild<QMenuBar*>()->actions()) addCaption(captions, menu->text());
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) addCaption(captions, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(control)) addCaption(captions, group->title());
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) addCaption(captions, label->text());
    }
    return captions;
}

// The first letter given twice, with both captions; empty when none is.
QString sharedLetter(const Captions& captions) {
    for (qsizetype i = 0; i < captions.size(); ++i)
        for (qsizetype j = i + 1; j < captions.size(); ++j)
            if (captions[i].first == captions[j].first)
                return captions[i].first + QStringLiteral(": ") + captions[i].second + QStringLiteral(", ") +
                       captions[j].second;
    return {};
}

}  // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The name may carry a place marker, as "r%1.bmp" does in the recent pictures test; arg() then
    // works on the whole path, directory included.
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

private slots:
    // Qt Test runs this once before the first test, and a failed check here keeps the tests from
    // running without their picture.
    void initTestCase() {
        SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
        WriteFile(path("LadyBird.bmp").toStdString(), GradientBmp(300, 90));
    }

    // Each menu holds its commands with their keys; the ones that need a
    // picture wait for one.
    void menusHoldTheCommandsOnTheirKeys() {
        WindowFixture w;
        // The last column is the state with no picture open, so the table is gone through before
        // the first drop. An empty key string means that the action has no shortcut.
        const struct {
            const char* menu;
            const char* action;
            const char* keys;
            bool enabled;
        } expected[] = {
            {"filemenu", "openaction", "Ctrl+O", true},          {"filemenu", "saveaction", "Ctrl+S", false},
            {"filemenu", "saveasaction", "Ctrl+Shift+S", false}, {"filemenu", "copycommandaction", "Ctrl+Shift+C", false},
            {"filemenu", "calibrationaction", "", true},         {"filemenu", "quitaction", "Ctrl+Q", true},
            {"editmenu", "undoaction", "Ctrl+Z", false},         {"editmenu", "redoaction", "Ctrl+Shift+Z", false},
            {"editmenu", "screengreysaction", "", true},
            {"picturemenu", "invertaction", "Ctrl+I", false},
            {"picturemenu", "rotateaction", "Ctrl+R", false},
            {"picturemenu", "rotatecwaction", "Ctrl+Shift+R", false},
            {"picturemenu", "fliphaction", "", false},
            {"picturemenu", "flipvaction", "", false},
            {"picturemenu", "autolevelsaction", "Ctrl+L", false},
            {"picturemenu", "cropcloseraction", "Ctrl++", false},
            {"picturemenu", "cropwideraction", "Ctrl+-", false},
            {"picturemenu", "clearcropaction", "Home", false},
            {"viewmenu", "panelaction", "F4", true},
            {"viewmenu", "zoom1action", "Ctrl+1", true},         {"viewmenu", "zoom3action", "Ctrl+3", true},
            {"helpmenu", "keysaction", "F1", true},              {"helpmenu", "aboutaction", "", true},
        };
        for (const auto& e : expected) {
            auto* menu = w.form->findChild<QMenu*>(QString::fromLatin1(e.menu));
            QAction* action = actionOf(*w.form, e.action);
            // The null checks come first because QVERIFY2 leaves the test on failure, which keeps
            // the lines below from following a null action. The action's name is the message, to
            // tell which row failed.
            QVERIFY2(menu && action && menu->actions().contains(action), e.action);
            // PortableText spells keys the same on each platform and in each language, so the
            // table can hold plain strings.
            QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(e.keys));
            QCOMPARE(action->isEnabled(), e.enabled);
        }
        QStringList titles;
        for (QAction* menu : w.form->findChild<QMenuBar*>()->actions()) titles << menu->text();
        // The order of the menus is checked along with their mnemonics. The inner parentheses keep
        // the macro from splitting the list at its commas.
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Picture", "&View", "&Help"}));
        w.drop({path("LadyBird.bmp")});
        for (const char* name : {"saveaction", "saveasaction", "copycommandaction", "invertaction", "rotateaction",
                                 "rotatecwaction", "fliphaction", "flipvaction", "autolevelsaction",
                                 "cropcloseraction", "cropwideraction", "clearcropaction"})
            QVERIFY2(actionOf(*w.form, name)->isEnabled(), name);
        // Nothing done yet to undo or redo.
        QVERIFY(!actionOf(*w.form, "undoaction")->isEnabled());
        // Opening a picture is thus not itself a step that undo could take back.
        QVERIFY(!actionOf(*w.form, "redoaction")->isEnabled());
    }

    // No two captions shown at once give Alt the same letter, with the panel
    // shut or open, nor two items of one menu; so Alt+H opens Help, the
    // panel shown, and changes no setting.
    void eachLetterOpensOneThing() {
        WindowFixture w;
        w.drop({path("LadyBird.bmp")});
        for (const bool panel : {false, true}) {
            w.form->showPanel(panel);
            const Captions shown = shownAtOnce(*w.form);
            QVERIFY(shown.size() >= (panel ? 9 : 5));
            QVERIFY2(sharedLetter(shown).isEmpty(), qPrintable(sharedLetter(shown)));
        }
        for (const QMenu* menu : w.form->findChildren<QMenu*>()) {
            Captions items;
            for (QAction* item : menu->actions()) addCaption(items, item->text());
            QVERIFY2(sharedLetter(items).isEmpty(), qPrintable(menu->objectName() + QStringLiteral(" ") + sharedLetter(items)));
        }

        auto* ditherbox = w.form->findChild<QComboBox*>(QStringLiteral("ditherbox"));
        const QString dither = ditherbox->currentText();
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(w.form.get(), Qt::Key_H, Qt::AltModifier);
        auto* help = w.form->findChild<QMenu*>(QStringLiteral("helpmenu"));
        QTRY_VERIFY(help->isVisible());
        help->close();
        QTest::keyClick(w.form.get(), Qt::Key_A);
        QCOMPARE(ditherbox->currentText(), dither);
        QVERIFY(!ditherbox->hasFocus());
    }

    // Every menu title, menu item and panel caption with a letter shows it
    // as the window's one list of letters gives it, and the list names each
    // caption once: a letter is never given anywhere else.
    void everyLetterComesFromTheOneList() {
        QStringList listed;
        for (const std::string_view marked : MnemonicCaptions()) {
            const QString caption = QString::fromUtf8(marked.data(), static_cast<qsizetype>(marked.size()));
            QVERIFY2(!listed.contains(caption), qPrintable(caption));
            listed << caption;
        }
        WindowFixture w;
        w.form->showPanel(true);
        QStringList shown;
        for (QAction* title : w.form->findChild<QMenuBar*>()->actions()) {
            shown << title->text();
            for (QAction* item : title->menu()->actions())
                if (!item->isSeparator()) shown << item->text();
        }
        for (const char* name : {"stretchlabel", "resamplelabel", "ditherlabel"}) {
            auto* label = w.form->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            shown << label->text();
        }
        QVERIFY(shown.size() > 30);
        for (const QString& caption : shown) QVERIFY2(listed.contains(caption), qPrintable(caption));
    }

    // F1 lists every key of the menus in one box.
    void f1ListsTheKeys() {
        WindowFixture w;
        QApplication::setActiveWindow(w.form.get());
        // A window shortcut fires only in the active window, hence the activation before the key
        // is sent.
        QTest::keyClick(w.form.get(), Qt::Key_F1);
        QCOMPARE(w.boxes->informations.size(), 1);
        const QString keys = w.boxes->informations.first();
        // A sample of the lines, not the whole box. They are read as UTF-8 because of the
        // multiplication sign, which Latin-1 would turn into two characters.
        for (const char* line : {"Ctrl+Q: Quit", "Ctrl+Shift+C: Copy as Command Line", "F4: Settings Panel",
                                 "Ctrl+2: Zoom 2\u00d7", "F1: Keys", "Double-click on a slider: back to 128"})
            QVERIFY2(keys.contains(QString::fromUtf8(line)), line);
    }

    void ctrlQCloses() {
        WindowFixture w;
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(w.form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.form->isVisible());
    }

    // The preview grows 2 and 3 times in sharp blocks, the window with it;
    // the controls keep their places round it, and the texts widen with the
    // window, Save beside them.
    void zoomGrowsThePreviewAndTheWindow_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("save");
        QTest::addColumn<QRect>("brightness");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QRect>("descrip");
        QTest::addColumn<QRect>("dest");
        // Each zoom step adds the preview's 240 x 120 to the client area: 289 x 245 becomes 529 x
        // 365. Save moves by that much and keeps its size, and the slider moves right by 240 and
        // grows 120 taller. The 240 is shared between title and description, 60 and 180, so the
        // description also starts 60 further right; the destination below takes all 240.
        QTest::newRow("1x") << 1 << QSize(289, 245) << QRect(244, 222, 45, 23) << QRect(240, 32, 24, 95)
                            << QRect(24, 200, 73, 21) << QRect(144, 200, 145, 21) << QRect(24, 224, 217, 21);
        QTest::newRow("2x") << 2 << QSize(529, 365) << QRect(484, 342, 45, 23) << QRect(480, 32, 24, 215)
                            << QRect(24, 320, 133, 21) << QRect(204, 320, 325, 21) << QRect(24, 344, 457, 21);
        QTest::newRow("3x") << 3 << QSize(769, 485) << QRect(724, 462, 45, 23) << QRect(720, 32, 24, 335)
                            << QRect(24, 440, 193, 21) << QRect(264, 440, 505, 21) << QRect(24, 464, 697, 21);
    }

    void zoomGrowsThePreviewAndTheWindow() {
        QFETCH(int, zoom);
        QFETCH(QSize, client);
        QFETCH(QRect, save);
        QFETCH(QRect, brightness);
        QFETCH(QRect, title);
        QFETCH(QRect, descrip);
        QFETCH(QRect, dest);
        WindowFixture w;
        w.drop({path("LadyBird.bmp")});
        QApplication::setActiveWindow(w.form.get());
        // Going through zoom 2 first makes the 1x row test shrinking back, and the 2x row test
        // that choosing the current zoom again changes nothing.
        QTest::keyClick(w.form.get(), Qt::Key_2, Qt::ControlModifier);
        QTest::keyClick(w.form.get(), Qt::Key(Qt::Key_0 + zoom), Qt::ControlModifier);
        QCOMPARE(w.form->findChild<QWidget*>(QStringLiteral("client"))->size(), client);
        // The window must be taller than its client area, but by how much depends on the style, so
        // one pixel is enough.
        QVERIFY(w.form->height() >= client.height() + 1);
        QCOMPARE(w.controls.savebutton->geometry(), save);
        QCOMPARE(w.controls.brighttrack->geometry(), brightness);
        QCOMPARE(w.controls.titleedit->geometry(), title);
        QCOMPARE(w.controls.descripedit->geometry(), descrip);
        QCOMPARE(w.controls.destedit->geometry(), dest);
        QCOMPARE(w.controls.Label3->x(), descrip.left() - 40);
        QVERIFY(actionOf(*w.form, QStringLiteral("zoom%1action").arg(zoom).toLatin1().constData())->isChecked());
        // A fixed 32-bit format lets each pixel be compared with qRgb exactly.
        const QImage shown = w.controls.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(240 * zoom, 120 * zoom));
        const Bitmap& screen = w.form->conversion().screen();
        for (int y = 0; y < 120 * zoom; y += 3)
            for (int x = 0; x < 240 * zoom; x += 7) {
                // Integer division finds the source pixel of a block: at zoom 2, columns 6 and 7
                // both come from column 3. Times 85, the levels 0 to 3 become 0, 85, 170 and 255.
                // A smoothed enlargement would give greys in between and fail.
                const int grey = 85 * screen.pixel(x / zoom, y / zoom);
                QCOMPARE(shown.pixel(x, y), qRgb(grey, grey, grey));
            }
    }

    // The picture's name once, then the program; after a save the add-in's
    // name for four seconds, then the picture's again.
    void titleNamesThePictureOnce() {
        WindowFixture w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Greyport"));
        w.drop({path("LadyBird.bmp")});
        QCOMPARE(w.form->windowTitle(), QStringLiteral("LadyBird.bmp \u2014 Greyport"));
        w.controls.savebutton->click();
        // The title tells of the save only once the work handed over is done.
        w.form->settle();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("LadyBird.adn saved \u2014 Greyport"));
        // A failed open must not put its own name in the title that comes back below.
        w.drop({path("missing.bmp")});
        QCOMPARE(w.boxes->errors.size(), 1);
        // Restarting the timer at 0 ms spares the test the four seconds. The wait below runs the
        // event loop so that it can fire, and its limit of 1000 ms is too short for the full time
        // to pass unnoticed.
        w.form->findChild<QTimer*>(QStringLiteral("savedTitle"))->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(w.form->windowTitle(), QStringLiteral("LadyBird.bmp \u2014 Greyport"), 1000);
    }

    // Ten pictures at most, newest first, one place each, kept for the next
    // window; a picture that fails to open is not added.
    void recentPicturesKeepTheLastTen() {
        {
            // The inner block destroys this window before the next is made, so the list the second
            // one shows must have been stored outside the window.
            WindowFixture first;
            for (int i = 0; i < 12; ++i) {
                const QString picture = path("r%1.bmp").arg(i);
                // Each picture has its own width, 8 + i, by which the one reopened at the end is
                // known.
                WriteFile(picture.toStdString(), GradientBmp(8 + i, 8));
                first.drop({picture});
            }
            // After twelve opens the list runs from r11 down to r2. Opening r5 again moves it to
            // the front and leaves no second entry, so r2 still has the tenth place.
            first.drop({path("r5.bmp")});
            first.drop({path("missing.bmp")});
        }
        WindowFixture w;
        auto* recent = w.form->findChild<QMenu*>(QStringLiteral("recentmenu"));
        QStringList listed;
        for (QAction* item : recent->actions()) listed << item->text();
        QCOMPARE(listed, (QStringList{path("r5.bmp"), path("r11.bmp"), path("r10.bmp"), path("r9.bmp"), path("r8.bmp"),
                                      path("r7.bmp"), path("r6.bmp"), path("r4.bmp"), path("r3.bmp"), path("r2.bmp")}));
        // Index 2 is r10.bmp, whose width is 8 + 10 = 18.
        recent->actions().at(2)->trigger();
        w.form->settle();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("r10.bmp \u2014 Greyport"));
        QCOMPARE(w.form->conversion().picture().width(), 18);
    }

    void copyAsCommandLine() {
        WindowFixture w;
        w.drop({path("LadyBird.bmp")});
        // The slider is moved before the picture is turned, yet --rotate comes first in the line:
        // options follow a fixed order, not that of the user's steps. Settings left at their
        // defaults do not appear.
        w.controls.brighttrack->setValue(140);
        w.controls.rotatebutton->click();
        actionOf(*w.form, "copycommandaction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("greyport-cli convert %1 --rotate 1 --brightness 140").arg(path("LadyBird.bmp")));
    }

    // The tips carry the sliders' values; a double-click puts one back to
    // 128; a slider with the focus shows its value beside it.
    void slidersShowTheirValueAndDoubleClickResets() {
        WindowFixture w;
        w.drop({path("LadyBird.bmp")});
        QSlider* track = w.controls.conttrack;
        track->setValue(40);
        QVERIFY2(track->toolTip().startsWith(QStringLiteral("Contrast 40:")), qPrintable(track->toolTip()));
        // The point is near the slider's top end, far from the middle, so 128 must come from the
        // reset and not from where the click fell.
        QTest::mouseDClick(track, Qt::LeftButton, Qt::NoModifier, QPoint(track->width() / 2, 4));
        QCOMPARE(track->value(), 128);
        // The image beside the slider carries the same tip and must follow the reset; the
        // brightness tip shows its starting value without having been moved.
        QVERIFY(w.controls.contimage->toolTip().startsWith(QStringLiteral("Contrast 128:")));
        QVERIFY(w.controls.brighttrack->toolTip().startsWith(QStringLiteral("Brightness 128:")));
        // With the focus, the value shows beside the slider as it moves.
        QApplication::setActiveWindow(w.form.get());
        track->setFocus();
        // Down raises the value here, from 128 to 129. The tip may take a moment to appear, so its
        // visibility is waited for before its text is read.
        QTest::keyClick(track, Qt::Key_Down);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Contrast 129"));
    }
};

// The macro creates the QApplication before any test runs, which initTestCase relies on for qApp.
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
